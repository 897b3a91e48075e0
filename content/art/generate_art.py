#!/usr/bin/env python3
"""Writes the game's SVG art into this folder (sub-folders by kind).

The SVGs are the sources the packer rasterises; this script is how they were made,
so a change of style is one edit here and a re-run. Deterministic (fixed seeds).
Run: python3 content/art/generate_art.py
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, w, h, body, defs=""):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(HERE, folder, name + ".svg"), "w") as f:
        f.write(svg)


def shade(hexcol, k):
    """k > 0 lightens toward white, k < 0 darkens toward black."""
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    t = (255, 255, 255) if k > 0 else (0, 0, 0)
    k = abs(k)
    return "#%02x%02x%02x" % tuple(int(c + (tc - c) * k) for c, tc in zip((r, g, b), t))


def poly(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def star_points(cx, cy, r1, r2, n, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- lit sphere
def sphere_defs(pid, base, glow):
    return f'''
<radialGradient id="{pid}b" cx="0.36" cy="0.32" r="0.75">
  <stop offset="0" stop-color="{shade(base, 0.45)}"/>
  <stop offset="0.45" stop-color="{base}"/>
  <stop offset="1" stop-color="{shade(base, -0.6)}"/>
</radialGradient>
<radialGradient id="{pid}g" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0.72" stop-color="{glow}" stop-opacity="0.55"/>
  <stop offset="0.84" stop-color="{glow}" stop-opacity="0.18"/>
  <stop offset="1" stop-color="{glow}" stop-opacity="0"/>
</radialGradient>
<radialGradient id="{pid}s" cx="0.3" cy="0.28" r="0.9">
  <stop offset="0.55" stop-color="#000" stop-opacity="0"/>
  <stop offset="1" stop-color="#000" stop-opacity="0.55"/>
</radialGradient>
<radialGradient id="{pid}h" cx="0.34" cy="0.28" r="0.3">
  <stop offset="0" stop-color="#fff" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#fff" stop-opacity="0"/>
</radialGradient>
<clipPath id="{pid}c"><circle cx="128" cy="128" r="96"/></clipPath>'''


def planet(name, base, glow, detail, seed, extra_defs="", ring=None):
    rnd = random.Random(seed)
    pid = name.replace("_", "")
    defs = sphere_defs(pid, base, glow) + extra_defs
    parts = [f'<circle cx="128" cy="128" r="127" fill="url(#{pid}g)"/>']
    if ring:
        parts.append(f'<ellipse cx="128" cy="128" rx="124" ry="30" fill="none" stroke="{ring}" stroke-width="7" '
                     f'stroke-opacity="0.55" transform="rotate(-18 128 128)"/>')
    parts.append(f'<circle cx="128" cy="128" r="96" fill="url(#{pid}b)"/>')
    parts.append(f'<g clip-path="url(#{pid}c)">{detail(rnd)}</g>')
    parts.append(f'<circle cx="128" cy="128" r="96" fill="url(#{pid}s)"/>')
    parts.append(f'<circle cx="128" cy="128" r="96" fill="url(#{pid}h)"/>')
    if ring:  # front half of the ring over the body
        parts.append(f'<path d="M 4 128 A 124 30 0 0 0 252 128" fill="none" stroke="{ring}" stroke-width="7" '
                     f'stroke-opacity="0.8" transform="rotate(-18 128 128)"/>')
    write("planets", name, 256, 256, "\n".join(parts), defs)


def blobs(color, n, rmin, rmax, opacity):
    def make(rnd):
        out = []
        for _ in range(n):
            x, y = rnd.uniform(40, 216), rnd.uniform(40, 216)
            pts = []
            r0 = rnd.uniform(rmin, rmax)
            for i in range(9):
                a = i * 2 * math.pi / 9
                r = r0 * rnd.uniform(0.6, 1.2)
                pts.append((x + r * math.cos(a), y + r * math.sin(a) * 0.8))
            out.append(f'<polygon points="{poly(pts)}" fill="{color}" fill-opacity="{opacity}" '
                       f'stroke="{color}" stroke-opacity="{opacity * 0.6}" stroke-width="6" stroke-linejoin="round"/>')
        return "\n".join(out)
    return make


def craters(color, n):
    def make(rnd):
        out = []
        for _ in range(n):
            x, y, r = rnd.uniform(45, 211), rnd.uniform(45, 211), rnd.uniform(6, 20)
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{shade(color, -0.35)}" fill-opacity="0.55"/>'
                       f'<circle cx="{x - r * 0.2:.1f}" cy="{y - r * 0.2:.1f}" r="{r * 0.75:.1f}" fill="{shade(color, 0.15)}" fill-opacity="0.35"/>')
        return "\n".join(out)
    return make


def bands(colors):
    def make(rnd):
        out, y = [], 20
        while y < 240:
            h = rnd.uniform(10, 26)
            c = rnd.choice(colors)
            out.append(f'<path d="M 20 {y:.1f} Q 128 {y + rnd.uniform(-8, 8):.1f} 236 {y:.1f} L 236 {y + h:.1f} '
                       f'Q 128 {y + h + rnd.uniform(-8, 8):.1f} 20 {y + h:.1f} Z" fill="{c}" fill-opacity="0.55"/>')
            y += h + rnd.uniform(2, 10)
        return "\n".join(out)
    return make


def cracks(color, n):
    def make(rnd):
        out = []
        for _ in range(n):
            x, y = rnd.uniform(40, 216), rnd.uniform(40, 216)
            d = f"M {x:.1f} {y:.1f}"
            for _ in range(4):
                x += rnd.uniform(-28, 28)
                y += rnd.uniform(-28, 28)
                d += f" L {x:.1f} {y:.1f}"
            out.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{rnd.uniform(2.5, 5):.1f}" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>')
        return "\n".join(out)
    return make


def combine(*fns):
    return lambda rnd: "\n".join(f(rnd) for f in fns)


def facets(color):
    def make(rnd):
        out = []
        for _ in range(14):
            cx, cy = rnd.uniform(30, 226), rnd.uniform(30, 226)
            pts = [(cx + rnd.uniform(-30, 30), cy + rnd.uniform(-30, 30)) for _ in range(3)]
            out.append(f'<polygon points="{poly(pts)}" fill="{shade(color, rnd.uniform(-0.3, 0.5))}" fill-opacity="0.5"/>')
        return "\n".join(out)
    return make


def swirl(colors):
    def make(rnd):
        out = []
        for i, c in enumerate(colors * 2):
            r = 30 + i * 14
            out.append(f'<path d="M {128 - r} 128 A {r} {r * 0.7:.1f} 0 0 1 {128 + r} 128" fill="none" stroke="{c}" '
                       f'stroke-width="{rnd.uniform(8, 16):.1f}" stroke-opacity="0.5" transform="rotate({i * 37} 128 128)"/>')
        return "\n".join(out)
    return make


def relic_lines(color):
    def make(rnd):
        out = []
        for r in (30, 55, 80):
            out.append(f'<circle cx="128" cy="128" r="{r}" fill="none" stroke="{color}" stroke-width="3" stroke-opacity="0.7" stroke-dasharray="14 8"/>')
        for i in range(8):
            a = math.radians(i * 45 + 10)
            out.append(f'<line x1="{128 + 30 * math.cos(a):.1f}" y1="{128 + 30 * math.sin(a):.1f}" x2="{128 + 96 * math.cos(a):.1f}" '
                       f'y2="{128 + 96 * math.sin(a):.1f}" stroke="{color}" stroke-width="2" stroke-opacity="0.6"/>')
        return "\n".join(out)
    return make


def asteroid():
    rnd = random.Random(7)
    pts = []
    for i in range(14):
        a = i * 2 * math.pi / 14
        r = rnd.uniform(72, 98)
        pts.append((128 + r * math.cos(a), 128 + r * math.sin(a) * 0.86))
    defs = sphere_defs("ast", "#8d8477", "#c9c1b3") + f'<clipPath id="astp"><polygon points="{poly(pts)}"/></clipPath>'
    body = [f'<circle cx="128" cy="128" r="120" fill="url(#astg)" opacity="0.6"/>',
            f'<polygon points="{poly(pts)}" fill="url(#astb)" stroke="{shade("#8d8477", -0.5)}" stroke-width="3"/>',
            f'<g clip-path="url(#astp)">{craters("#8d8477", 9)(rnd)}<rect width="256" height="256" fill="url(#asts)"/></g>']
    write("planets", "Planet_Asteroid_01", 256, 256, "\n".join(body), defs)


def pulsar():
    defs = '''<radialGradient id="pc" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#bfe8ff"/>
  <stop offset="0.7" stop-color="#4aa8ff" stop-opacity="0.6"/><stop offset="1" stop-color="#2050ff" stop-opacity="0"/></radialGradient>
<linearGradient id="pr" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fdcff" stop-opacity="0"/>
  <stop offset="0.5" stop-color="#e8f7ff" stop-opacity="0.9"/><stop offset="1" stop-color="#9fdcff" stop-opacity="0"/></linearGradient>'''
    body = ['<circle cx="128" cy="128" r="126" fill="url(#pc)"/>',
            '<polygon points="122,2 134,2 131,254 125,254" fill="url(#pr)" transform="rotate(25 128 128)"/>',
            '<polygon points="' + poly(star_points(128, 128, 70, 18, 4, -90)) + '" fill="#ffffff" fill-opacity="0.5"/>',
            '<circle cx="128" cy="128" r="30" fill="#ffffff"/>']
    write("planets", "Planet_Pulsar_01", 256, 256, "\n".join(body), defs)


def planets():
    planet("Planet_Rock_01", "#8b6f5a", "#d9b79a", craters("#8b6f5a", 10), 1)
    asteroid()
    planet("Planet_Ocean_01", "#2466c9", "#6fb6ff", blobs("#3f9a6b", 5, 14, 26, 0.75), 3)
    planet("Planet_Jungle_01", "#3c9a3a", "#9bf08a", combine(blobs("#1f6b2a", 7, 12, 24, 0.7), blobs("#7fcf55", 4, 8, 14, 0.5)), 4)
    planet("Planet_Lava_01", "#5a1d12", "#ff7a2e", combine(blobs("#2e0d08", 5, 14, 26, 0.6), cracks("#ff9b2e", 9)), 5)
    planet("Planet_Ice_01", "#9fd8ec", "#e6fbff", combine(blobs("#ffffff", 5, 12, 22, 0.7), cracks("#6fb3d0", 5)), 6)
    planet("Planet_Gas_01", "#d9904a", "#ffd19a", bands(["#f2c38b", "#b8652e", "#e8a96a", "#fff0d0"]), 7,
           ring="#f6dcb4")
    planet("Planet_Nebula_01", "#6b3fa8", "#d59cff", swirl(["#c77dff", "#ff8fd8", "#7fd0ff"]), 8)
    planet("Planet_Relic_01", "#9a7a3a", "#ffe08a", relic_lines("#ffe9a8"), 9, ring="#e0c070")
    pulsar()
    planet("Planet_Home_01", "#2f7fd0", "#8fe3ff", combine(blobs("#3fae5a", 6, 14, 26, 0.85), blobs("#ffffff", 4, 10, 18, 0.45)), 11)
    planet("Planet_Crystal_01", "#1f9f9a", "#8ffff2", facets("#3fe0d0"), 12)


# ---------------------------------------------------------------- beings
RACES = {
    "Human": "#00AC50", "Green": "#5BD16A", "Insect": "#B4562D", "Machine": "#8A9BB0",
    "Quantum": "#7B5CFF", "Stone": "#9C7A54", "Trisolaran": "#D94A4A",
}


def body_grad(gid, col):
    return (f'<radialGradient id="{gid}" cx="0.38" cy="0.32" r="0.8"><stop offset="0" stop-color="{shade(col, 0.55)}"/>'
            f'<stop offset="0.6" stop-color="{col}"/><stop offset="1" stop-color="{shade(col, -0.45)}"/></radialGradient>')


def being_shape(race, s, col, gid):
    """Shape of one race's being in an s x s box, facing up."""
    c = s / 2
    out = shade(col, -0.55)
    st = f'stroke="{out}" stroke-width="{s * 0.04:.1f}" stroke-linejoin="round"'
    if race == "Human":   # round body with a visor
        return (f'<circle cx="{c}" cy="{c * 1.08}" r="{s * 0.34}" fill="url(#{gid})" {st}/>'
                f'<ellipse cx="{c}" cy="{c * 0.86}" rx="{s * 0.2}" ry="{s * 0.11}" fill="#e8fbff" stroke="{out}" stroke-width="{s * 0.025:.1f}"/>')
    if race == "Green":   # leaf / spore with a vein
        return (f'<path d="M {c} {s * 0.1} C {s * 0.9} {s * 0.35} {s * 0.8} {s * 0.85} {c} {s * 0.92} '
                f'C {s * 0.2} {s * 0.85} {s * 0.1} {s * 0.35} {c} {s * 0.1} Z" fill="url(#{gid})" {st}/>'
                f'<path d="M {c} {s * 0.22} L {c} {s * 0.82}" stroke="{shade(col, 0.6)}" stroke-width="{s * 0.035:.1f}" stroke-linecap="round"/>')
    if race == "Insect":  # segmented body with legs
        legs = "".join(
            f'<line x1="{c}" y1="{s * y}" x2="{c + sx * s * 0.42}" y2="{s * (y + dy)}" stroke="{out}" stroke-width="{s * 0.045:.1f}" stroke-linecap="round"/>'
            for y, dy in ((0.45, -0.12), (0.58, 0.0), (0.7, 0.12)) for sx in (-1, 1))
        return (legs + f'<ellipse cx="{c}" cy="{s * 0.66}" rx="{s * 0.2}" ry="{s * 0.24}" fill="url(#{gid})" {st}/>'
                f'<ellipse cx="{c}" cy="{s * 0.3}" rx="{s * 0.15}" ry="{s * 0.14}" fill="url(#{gid})" {st}/>'
                f'<circle cx="{c - s * 0.06}" cy="{s * 0.27}" r="{s * 0.035}" fill="#ffe27a"/><circle cx="{c + s * 0.06}" cy="{s * 0.27}" r="{s * 0.035}" fill="#ffe27a"/>')
    if race == "Machine":  # rounded square with a gear eye
        teeth = poly(star_points(c, c, s * 0.17, s * 0.11, 8, 0))
        return (f'<rect x="{s * 0.16}" y="{s * 0.16}" width="{s * 0.68}" height="{s * 0.68}" rx="{s * 0.1}" fill="url(#{gid})" {st}/>'
                f'<polygon points="{teeth}" fill="{shade(col, 0.7)}" stroke="{out}" stroke-width="{s * 0.025:.1f}"/>'
                f'<circle cx="{c}" cy="{c}" r="{s * 0.06}" fill="#46e0ff"/>')
    if race == "Quantum":  # diamond core with an orbit ring
        return (f'<ellipse cx="{c}" cy="{c}" rx="{s * 0.44}" ry="{s * 0.16}" fill="none" stroke="{shade(col, 0.5)}" stroke-width="{s * 0.04:.1f}" transform="rotate(-30 {c} {c})"/>'
                f'<polygon points="{poly([(c, s * 0.1), (s * 0.78, c), (c, s * 0.9), (s * 0.22, c)])}" fill="url(#{gid})" {st}/>'
                f'<circle cx="{c}" cy="{c}" r="{s * 0.08}" fill="#ffffff" fill-opacity="0.9"/>')
    if race == "Stone":   # chunky hexagon with cracks
        pts = [(c + s * 0.4 * math.cos(math.radians(a)), c + s * 0.38 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
        return (f'<polygon points="{poly(pts)}" fill="url(#{gid})" {st}/>'
                f'<path d="M {s * 0.35} {s * 0.3} L {s * 0.48} {s * 0.5} L {s * 0.42} {s * 0.7} M {s * 0.48} {s * 0.5} L {s * 0.66} {s * 0.55}" '
                f'fill="none" stroke="{out}" stroke-width="{s * 0.03:.1f}" stroke-linecap="round"/>')
    if race == "Trisolaran":  # three suns
        return "".join(
            f'<circle cx="{c + s * 0.2 * math.cos(math.radians(a)):.1f}" cy="{c + s * 0.2 * math.sin(math.radians(a)):.1f}" r="{s * 0.19}" fill="url(#{gid})" {st}/>'
            for a in (-90, 30, 150)) + f'<circle cx="{c}" cy="{c}" r="{s * 0.07}" fill="#fff3c0"/>'
    raise ValueError(race)


def beings():
    for race, col in RACES.items():
        gid = "g" + race
        write("beings", "Being_" + race, 64, 64, being_shape(race, 64, col, gid), body_grad(gid, col))
    for race in ("Insect", "Machine", "Stone"):  # heroes: bigger, crowned
        col = RACES[race]
        gid = "h" + race
        crown = f'<polygon points="{poly(star_points(48, 12, 11, 5, 5))}" fill="#ffd54a" stroke="#8a6a00" stroke-width="1.5"/>'
        aura = f'<circle cx="48" cy="52" r="44" fill="none" stroke="#ffd54a" stroke-width="3" stroke-opacity="0.5" stroke-dasharray="6 5"/>'
        write("beings", "Hero_" + race, 96, 96,
              aura + f'<g transform="translate(8 14)">{being_shape(race, 80, col, gid)}</g>' + crown, body_grad(gid, col))
    for race, col in RACES.items():  # portraits: the being on a framed disc
        gid = "p" + race
        bg = (f'<radialGradient id="bg{race}" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="{shade(col, -0.35)}"/>'
              f'<stop offset="1" stop-color="{shade(col, -0.8)}"/></radialGradient>')
        body = (f'<circle cx="64" cy="64" r="60" fill="url(#bg{race})" stroke="{shade(col, 0.3)}" stroke-width="5"/>'
                f'<g transform="translate(24 22)">{being_shape(race, 80, col, gid)}</g>')
        write("portraits", "Portrait_" + race, 128, 128, body, body_grad(gid, col) + bg)


# ---------------------------------------------------------------- ships (nose up)
SHIPS = {
    1000: ("#e8eef5", "#00AC50", "arrow"), 1001: ("#7fd88a", "#2f8a3a", "pod"),
    1002: ("#c4703f", "#5a2412", "claw"), 1003: ("#a7b4c6", "#4a5668", "box"),
    1004: ("#a48cff", "#3e2a9a", "phase"), 1005: ("#a58a66", "#5a4328", "rock"),
    1006: ("#e6ecf2", "#9aa7b5", "drop"), 1010: ("#ffd54a", "#9a6a00", "arrow"),
    1011: ("#8fb8ff", "#4a3aa8", "cruiser"), 1012: ("#ff5a3a", "#7a1a0a", "hawk"),
    1013: ("#fff1c7", "#e08a2e", "cruiser"),
}


def ship_body(kind, hull, trim):
    st = f'stroke="{shade(trim, -0.4)}" stroke-width="2.5" stroke-linejoin="round"'
    if kind == "arrow":
        return (f'<polygon points="48,6 70,70 48,60 26,70" fill="url(#hull)" {st}/>'
                f'<polygon points="26,70 14,84 34,74" fill="{trim}" {st}/><polygon points="70,70 82,84 62,74" fill="{trim}" {st}/>'
                f'<ellipse cx="48" cy="34" rx="6" ry="10" fill="#7fe0ff" stroke="#1b5a7a" stroke-width="1.5"/>')
    if kind == "pod":
        return (f'<ellipse cx="48" cy="46" rx="20" ry="34" fill="url(#hull)" {st}/>'
                f'<path d="M 30 40 Q 10 54 22 78 M 66 40 Q 86 54 74 78" fill="none" stroke="{trim}" stroke-width="5" stroke-linecap="round"/>'
                f'<circle cx="48" cy="34" r="7" fill="{shade(hull, 0.6)}"/>')
    if kind == "claw":
        return (f'<path d="M 48 8 L 60 40 L 84 30 L 66 66 L 48 78 L 30 66 L 12 30 L 36 40 Z" fill="url(#hull)" {st}/>'
                f'<circle cx="42" cy="38" r="3.5" fill="#ffe27a"/><circle cx="54" cy="38" r="3.5" fill="#ffe27a"/>')
    if kind == "box":
        return (f'<rect x="28" y="14" width="40" height="62" rx="5" fill="url(#hull)" {st}/>'
                f'<rect x="16" y="40" width="12" height="30" fill="{trim}" {st}/><rect x="68" y="40" width="12" height="30" fill="{trim}" {st}/>'
                f'<rect x="38" y="22" width="20" height="8" fill="#46e0ff"/>')
    if kind == "phase":
        return (f'<polygon points="48,6 74,48 48,86 22,48" fill="url(#hull)" fill-opacity="0.9" {st}/>'
                f'<ellipse cx="48" cy="48" rx="40" ry="12" fill="none" stroke="{shade(hull, 0.5)}" stroke-width="3"/>'
                f'<circle cx="48" cy="46" r="8" fill="#ffffff" fill-opacity="0.85"/>')
    if kind == "rock":
        return (f'<polygon points="48,10 70,24 78,52 64,80 32,80 18,54 26,22" fill="url(#hull)" {st}/>'
                f'<path d="M 34 34 L 46 50 L 40 66 M 46 50 L 62 54" fill="none" stroke="{trim}" stroke-width="3"/>')
    if kind == "drop":  # a mirror-smooth droplet
        return (f'<path d="M 48 6 C 60 30 70 50 70 62 A 22 22 0 0 1 26 62 C 26 50 36 30 48 6 Z" fill="url(#hull)" {st}/>'
                f'<ellipse cx="41" cy="52" rx="5" ry="12" fill="#ffffff" fill-opacity="0.8"/>')
    if kind == "cruiser":
        return (f'<polygon points="48,4 62,30 62,72 48,86 34,72 34,30" fill="url(#hull)" {st}/>'
                f'<polygon points="34,40 10,66 34,62" fill="{trim}" {st}/><polygon points="62,40 86,66 62,62" fill="{trim}" {st}/>'
                f'<rect x="44" y="24" width="8" height="20" rx="4" fill="#7fe0ff"/>')
    if kind == "hawk":
        return (f'<path d="M 48 6 L 56 34 L 90 58 L 58 56 L 54 82 L 42 82 L 38 56 L 6 58 L 40 34 Z" fill="url(#hull)" {st}/>'
                f'<ellipse cx="48" cy="32" rx="4" ry="9" fill="#ffe27a"/>')
    raise ValueError(kind)


def ships():
    for sid, (hull, trim, kind) in SHIPS.items():
        defs = (f'<linearGradient id="hull" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{shade(hull, -0.35)}"/>'
                f'<stop offset="0.45" stop-color="{shade(hull, 0.35)}"/><stop offset="1" stop-color="{shade(hull, -0.45)}"/></linearGradient>')
        write("ships", f"Ship_{sid}", 96, 96, ship_body(kind, hull, trim), defs)


# ---------------------------------------------------------------- skins (role figures)
SKINS = {100: ("#ffffff", "#00AC50"), 101: ("#d6dde6", "#7fa7d8"), 102: ("#5a2a1a", "#ff6a2a"),
         103: ("#3a2a6a", "#b08aff"), 104: ("#fff1c0", "#e0a82e")}


def astronaut(suit, accent, s=96):
    return (f'<rect x="{s*0.3}" y="{s*0.46}" width="{s*0.4}" height="{s*0.38}" rx="{s*0.1}" fill="{suit}" stroke="{shade(accent, -0.4)}" stroke-width="3"/>'
            f'<rect x="{s*0.4}" y="{s*0.56}" width="{s*0.2}" height="{s*0.1}" rx="3" fill="{accent}"/>'
            f'<circle cx="{s*0.5}" cy="{s*0.32}" r="{s*0.2}" fill="{suit}" stroke="{shade(accent, -0.4)}" stroke-width="3"/>'
            f'<ellipse cx="{s*0.5}" cy="{s*0.33}" rx="{s*0.13}" ry="{s*0.1}" fill="url(#visor)"/>'
            f'<circle cx="{s*0.46}" cy="{s*0.3}" r="{s*0.03}" fill="#ffffff" fill-opacity="0.9"/>')


VISOR = ('<linearGradient id="visor" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#9ff0ff"/>'
         '<stop offset="1" stop-color="#1a4a8a"/></linearGradient>')


def skins():
    for sid, (suit, accent) in SKINS.items():
        write("skins", f"Skin_{sid}", 96, 96, astronaut(suit, accent), VISOR)
        icon = (f'<circle cx="64" cy="64" r="60" fill="{shade(accent, -0.6)}" stroke="{accent}" stroke-width="5"/>'
                f'<g transform="translate(-8 10) scale(1.5)">{astronaut(suit, accent)}</g>')
        write("skins", f"Icon_Skin_{sid}", 128, 128, f'<clipPath id="ic"><circle cx="64" cy="64" r="58"/></clipPath>'
              f'<circle cx="64" cy="64" r="60" fill="{shade(accent, -0.6)}"/><g clip-path="url(#ic)">'
              f'<g transform="translate(-8 10) scale(1.5)">{astronaut(suit, accent)}</g></g>'
              f'<circle cx="64" cy="64" r="60" fill="none" stroke="{accent}" stroke-width="5"/>', VISOR)


# ---------------------------------------------------------------- science icons
def science_icons():
    glyphs = {
        "BreedCooldown": '<circle cx="48" cy="50" r="22" fill="none" stroke="#fff" stroke-width="6"/><path d="M48 50 L48 36 M48 50 L58 56" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
        "GrowSpeed": '<path d="M48 76 L48 40" stroke="#fff" stroke-width="6" stroke-linecap="round"/><path d="M48 46 C30 46 26 30 28 24 C40 24 48 32 48 46 Z M48 40 C62 40 68 28 66 20 C54 20 48 28 48 40 Z" fill="#fff"/>',
        "ShipSpeed": '<polygon points="48,16 62,58 48,52 34,58" fill="#fff"/><path d="M38 64 L34 80 M48 62 L48 82 M58 64 L62 80" stroke="#fff" stroke-width="4" stroke-linecap="round"/>',
        "BreedCost": '<circle cx="40" cy="48" r="14" fill="#fff"/><circle cx="58" cy="48" r="14" fill="none" stroke="#fff" stroke-width="5"/><path d="M30 74 L66 74" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
        "MoveSpeed": '<path d="M22 48 A26 26 0 1 1 48 74" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/><polygon points="48,64 48,84 36,74" fill="#fff"/>',
        "PlanetRegeneration": '<circle cx="48" cy="48" r="20" fill="#fff"/><path d="M48 36 L48 60 M36 48 L60 48" stroke="#3a8a4a" stroke-width="6" stroke-linecap="round"/>',
        "PlanetSpeedModify": '<circle cx="48" cy="48" r="14" fill="#fff"/><ellipse cx="48" cy="48" rx="32" ry="12" fill="none" stroke="#fff" stroke-width="4"/><polygon points="80,48 72,40 72,56" fill="#fff"/>',
        "PlanetGravity": '<circle cx="48" cy="48" r="12" fill="#fff"/><circle cx="48" cy="48" r="24" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="6 5"/><circle cx="48" cy="48" r="34" fill="none" stroke="#fff" stroke-width="2" stroke-dasharray="4 6"/>',
        "ExtraBreed": '<circle cx="36" cy="52" r="12" fill="#fff"/><circle cx="60" cy="52" r="12" fill="#fff"/><path d="M48 16 L48 36 M38 26 L58 26" stroke="#fff" stroke-width="6" stroke-linecap="round"/>',
        "ShipGravityEffect": '<polygon points="30,66 42,26 54,66 42,58" fill="#fff"/><path d="M56 30 Q76 48 60 72" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="6 4"/><circle cx="70" cy="50" r="8" fill="#fff"/>',
        "PlanetBreedCDModify": '<circle cx="48" cy="56" r="20" fill="#fff"/><circle cx="48" cy="56" r="12" fill="none" stroke="#3a5a9a" stroke-width="4"/><path d="M48 56 L48 48" stroke="#3a5a9a" stroke-width="4" stroke-linecap="round"/><path d="M40 20 L56 20 L48 32 Z" fill="#fff"/>',
        "BeingUpgrade": '<circle cx="48" cy="58" r="16" fill="#fff"/><polygon points="48,14 64,36 54,36 54,44 42,44 42,36 32,36" fill="#fff"/>',
        "BreedUpgrade": '<circle cx="38" cy="60" r="12" fill="#fff"/><circle cx="58" cy="60" r="12" fill="#fff"/><polygon points="48,14 62,34 34,34" fill="#fff"/>',
    }
    hues = ["#2e7dd7", "#2fa35a", "#d77a2e", "#9a4ad7", "#d7a62e", "#2eb3b8", "#d74a6a"]
    for i, (name, glyph) in enumerate(glyphs.items()):
        col = hues[i % len(hues)]
        defs = (f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{shade(col, 0.25)}"/>'
                f'<stop offset="1" stop-color="{shade(col, -0.4)}"/></linearGradient>')
        body = (f'<rect x="4" y="4" width="88" height="88" rx="18" fill="url(#bg)" stroke="{shade(col, -0.6)}" stroke-width="4"/>'
                f'<rect x="10" y="8" width="76" height="30" rx="12" fill="#fff" fill-opacity="0.18"/>' + glyph)
        write("icons", "Icon_Science_" + name, 96, 96, body, defs)


# ---------------------------------------------------------------- UI basics and icons
def ui():
    panel_defs = ('<linearGradient id="pg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d2f55"/>'
                  '<stop offset="1" stop-color="#0f1a33"/></linearGradient>')
    # 9-slice: keep 24 px borders; the centre stretches.
    write("ui", "Ui_Panel", 96, 96, '<rect x="2" y="2" width="92" height="92" rx="20" fill="url(#pg)" fill-opacity="0.94" '
          'stroke="#5fa8ff" stroke-width="4"/><rect x="10" y="8" width="76" height="14" rx="7" fill="#ffffff" fill-opacity="0.08"/>', panel_defs)
    # A white rounded fill (9-slice, 24 px) to tint: sits inside a Ui_Panel frame without
    # its corners showing past the frame's rounding.
    write("ui", "Ui_Fill_Round", 96, 96, '<rect x="0" y="0" width="96" height="96" rx="16" fill="#ffffff"/>')
    # Disabled: a grey body, since tinting the blue one only darkens the blue.
    # Deep enough that white captions keep 4.5:1 against the body's middle colour,
    # also under the game's light tints (green, yellow, violet).
    for state, top, bottom, dy, edge in (("Normal", "#2f8fe0", "#1450a8", 0, "#0a2a5a"),
                                         ("Pressed", "#1f70b8", "#0f3a80", 4, "#0a2a5a"),
                                         ("Disabled", "#8a93a5", "#4e5668", 0, "#2e3442")):
        defs = (f'<linearGradient id="bt" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        body = (f'<rect x="4" y="10" width="232" height="82" rx="30" fill="{edge}"/>'
                f'<rect x="4" y="{4 + dy}" width="232" height="{80 - dy}" rx="30" fill="url(#bt)" stroke="{edge}" stroke-width="4"/>'
                f'<rect x="22" y="{12 + dy}" width="196" height="22" rx="11" fill="#ffffff" fill-opacity="{0.28 if not dy else 0.12}"/>')
        write("ui", "Ui_Button_" + state, 240, 96, body, defs)
    write("ui", "Ui_Slider_Bar", 400, 24, '<rect x="2" y="4" width="396" height="16" rx="8" fill="#0f1a33" stroke="#5fa8ff" stroke-width="3"/>')
    write("ui", "Ui_Slider_Fill", 400, 24, '<rect x="2" y="4" width="396" height="16" rx="8" fill="#4fc3ff"/>'
          '<rect x="8" y="6" width="384" height="5" rx="2.5" fill="#ffffff" fill-opacity="0.4"/>')
    write("ui", "Ui_Slider_Handle", 48, 48, '<circle cx="24" cy="25" r="20" fill="#0a2a5a"/><circle cx="24" cy="23" r="19" fill="#e8f6ff" '
          'stroke="#1f6fd0" stroke-width="4"/><circle cx="19" cy="18" r="6" fill="#ffffff"/>')
    for i, (fill, ring) in ((3, ("#ffe27a", "#c89a2e")), (4, ("#8fd0ff", "#2f6fb0"))):
        write("ui", f"Ui_Button_Handbook_{i}", 200, 80,
              f'<rect x="4" y="4" width="192" height="72" rx="16" fill="{fill}" stroke="{ring}" stroke-width="5"/>'
              f'<rect x="16" y="10" width="168" height="18" rx="9" fill="#ffffff" fill-opacity="0.35"/>')
    ui_frames()
    ore = ('<linearGradient id="ore" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#bff6ff"/>'
           '<stop offset="0.5" stop-color="#46c8ff"/><stop offset="1" stop-color="#1a4ad0"/></linearGradient>')
    crystal = ('<polygon points="48,6 76,34 62,88 34,88 20,34" fill="url(#ore)" stroke="#0f2f7a" stroke-width="4" stroke-linejoin="round"/>'
               '<polygon points="48,6 56,34 48,88 40,34" fill="#ffffff" fill-opacity="0.35"/>'
               '<polygon points="20,34 76,34 48,40" fill="#ffffff" fill-opacity="0.25"/>')
    write("icons", "Icon_Ore", 96, 96, crystal, ore)
    write("icons", "Icon_Ore_small", 40, 40, f'<g transform="scale({40 / 96:.4f})">{crystal}</g>', ore)
    for i, glow in ((1, 0.25), (2, 0.55), (3, 0.9)):
        body = (f'<circle cx="32" cy="26" r="24" fill="#fff27a" fill-opacity="{glow * 0.5:.2f}"/>'
                f'<path d="M32 6 A18 18 0 0 1 44 38 L42 46 L22 46 L20 38 A18 18 0 0 1 32 6 Z" fill="#ffe14a" fill-opacity="{0.35 + glow * 0.65:.2f}" stroke="#8a6a00" stroke-width="3"/>'
                '<rect x="22" y="48" width="20" height="10" rx="3" fill="#9aa7b5" stroke="#4a5668" stroke-width="2"/>')
        write("icons", f"Icon_Bulb_{i}", 64, 64, body)
    # The unlit bulb: a panel not bound to an enemy slot shows no slot's marker.
    write("icons", "Icon_Bulb_0", 64, 64,
          '<path d="M32 6 A18 18 0 0 1 44 38 L42 46 L22 46 L20 38 A18 18 0 0 1 32 6 Z" fill="#6e7689" fill-opacity="0.6" stroke="#3a4150" stroke-width="3"/>'
          '<rect x="22" y="48" width="20" height="10" rx="3" fill="#9aa7b5" stroke="#4a5668" stroke-width="2"/>')
    write("icons", "Icon_LockPlanet", 96, 96,
          '<circle cx="48" cy="48" r="40" fill="#2a3350" stroke="#6a7aa0" stroke-width="4"/>'
          '<path d="M34 44 L34 34 A14 14 0 0 1 62 34 L62 44" fill="none" stroke="#d8e0f0" stroke-width="7"/>'
          '<rect x="26" y="42" width="44" height="32" rx="6" fill="#d8e0f0" stroke="#6a7aa0" stroke-width="3"/>'
          '<circle cx="48" cy="56" r="5" fill="#2a3350"/><rect x="46" y="58" width="4" height="9" fill="#2a3350"/>')
    write("icons", "Icon_QuestionMark", 96, 96,
          '<circle cx="48" cy="48" r="42" fill="#2a3350" stroke="#6a7aa0" stroke-width="4"/>'
          '<path d="M34 36 A14 14 0 1 1 54 48 Q48 52 48 60" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
          '<circle cx="48" cy="74" r="6" fill="#ffffff"/>')


def ui_frames():
    """Window furniture: round close button, tabs, a neutral cell and the selection glow."""
    # Round close button (simple image, not sliced): red disc with a white cross.
    close_defs = ('<linearGradient id="cb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff7a6a"/>'
                  '<stop offset="1" stop-color="#c42a2a"/></linearGradient>')
    write("ui", "Ui_Button_Close", 96, 96,
          '<circle cx="48" cy="52" r="42" fill="#5a0f14"/>'
          '<circle cx="48" cy="47" r="41" fill="url(#cb)" stroke="#5a0f14" stroke-width="4"/>'
          '<ellipse cx="48" cy="26" rx="26" ry="11" fill="#ffffff" fill-opacity="0.3"/>'
          '<path d="M33 32 L63 62 M63 32 L33 62" stroke="#5a0f14" stroke-width="14" stroke-linecap="round"/>'
          '<path d="M33 32 L63 62 M63 32 L33 62" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>', close_defs)
    # Tabs (9-slice, 24 px): rounded top corners, square foot that sits on the page.
    for state, top, bottom, stroke, shine in (("Selected", "#6fd3ff", "#2a78e0", "#cfefff", 0.32),
                                              ("Normal", "#34457a", "#1c2850", "#5a6fa8", 0.1)):
        defs = (f'<linearGradient id="tb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        write("ui", "Ui_Tab_" + state, 96, 96,
              '<path d="M4 96 L4 24 A20 20 0 0 1 24 4 L72 4 A20 20 0 0 1 92 24 L92 96 Z" fill="url(#tb)" '
              f'stroke="{stroke}" stroke-width="4"/>'
              f'<rect x="14" y="10" width="68" height="14" rx="7" fill="#ffffff" fill-opacity="{shine}"/>', defs)
    # Neutral cell (9-slice, 24 px): light so a tint colour shows true.
    cell_defs = ('<linearGradient id="cl" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
                 '<stop offset="1" stop-color="#a9b4c8"/></linearGradient>')
    write("ui", "Ui_Cell", 96, 96,
          '<rect x="3" y="6" width="90" height="88" rx="18" fill="#000000" fill-opacity="0.35"/>'
          '<rect x="3" y="3" width="90" height="87" rx="18" fill="url(#cl)" stroke="#ffffff" stroke-width="4"/>'
          '<rect x="12" y="9" width="72" height="12" rx="6" fill="#ffffff" fill-opacity="0.5"/>', cell_defs)
    # Selection glow (9-slice, 24 px): an outline only, the centre stays clear.
    write("ui", "Ui_Frame_Select", 96, 96,
          '<rect x="4" y="4" width="88" height="88" rx="20" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="8"/>'
          '<rect x="7" y="7" width="82" height="82" rx="17" fill="none" stroke="#ffffff" stroke-width="5"/>')


# ---------------------------------------------------------------- battle bits
def battle():
    write("battle", "Flag", 64, 64,
          '<rect x="12" y="6" width="5" height="54" rx="2" fill="#d8e0f0" stroke="#4a5668" stroke-width="1.5"/>'
          '<path d="M17 8 Q32 2 42 10 T58 12 L58 36 Q48 30 38 36 T17 34 Z" fill="#ffffff" stroke="#4a5668" stroke-width="2" stroke-linejoin="round"/>'
          '<circle cx="14.5" cy="6" r="4" fill="#ffd54a"/>')
    write("battle", "SelectRing", 256, 256,
          '<circle cx="128" cy="128" r="118" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="26 14" stroke-opacity="0.9"/>'
          '<circle cx="128" cy="128" r="106" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.5"/>')
    nest_defs = body_grad("nest", "#8a3a1d")
    write("battle", "InsectNest", 96, 96,
          '<path d="M14 84 Q48 -4 82 84 Z" fill="url(#nest)" stroke="#3a1408" stroke-width="3" stroke-linejoin="round"/>'
          '<ellipse cx="48" cy="70" rx="12" ry="10" fill="#2a0a04"/><ellipse cx="30" cy="58" rx="5" ry="4" fill="#2a0a04"/>'
          '<ellipse cx="64" cy="56" rx="5" ry="4" fill="#2a0a04"/><ellipse cx="46" cy="38" rx="4" ry="3" fill="#2a0a04"/>', nest_defs)
    write("battle", "MachineFactory2", 96, 96,
          '<rect x="12" y="40" width="72" height="44" rx="4" fill="#8a9bb0" stroke="#3a4658" stroke-width="3"/>'
          '<polygon points="12,40 30,24 30,40 48,24 48,40 66,24 66,40" fill="#6a7a90" stroke="#3a4658" stroke-width="3" stroke-linejoin="round"/>'
          '<rect x="68" y="10" width="10" height="30" fill="#6a7a90" stroke="#3a4658" stroke-width="3"/>'
          '<rect x="40" y="58" width="16" height="26" fill="#2a3448"/><rect x="20" y="52" width="12" height="10" fill="#46e0ff"/>'
          '<rect x="64" y="52" width="12" height="10" fill="#46e0ff"/>')
    # White so a particle's colour tints it: landing flash and sparks.
    write("fx", "Fx_Spark", 32, 32, '<circle cx="16" cy="16" r="16" fill="url(#s)"/>',
          '<radialGradient id="s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
          '<stop offset="0.3" stop-color="#ffffff" stop-opacity="0.8"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    write("fx", "Fx_Thruster", 32, 32, '<circle cx="16" cy="16" r="16" fill="url(#t)"/>',
          '<radialGradient id="t" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
          '<stop offset="0.4" stop-color="#ffe7a0" stop-opacity="0.85"/><stop offset="1" stop-color="#ff8a2e" stop-opacity="0"/></radialGradient>')


# ---------------------------------------------------------------- star field and curtain
STAR_BASE = "#050814"  # the battle camera's clear colour, so tile seams and the void match


def _clear_of_edges(x, y, r, margin=2.0):
    return min(x, y, 256 - x, 256 - y) >= r + margin


def nebula_filter(fid, seed, freq, rgb, strength):
    """Fractal noise tinted one colour; alpha follows the noise so it reads as gas."""
    r, g, b = (int(rgb[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return (f'<filter id="{fid}" x="0" y="0" width="256" height="256" filterUnits="userSpaceOnUse">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="4" seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  '
            f'{strength:.2f} 0 0 0 {-strength * 0.42:.3f}"/></filter>')


def starfield(index, seed, clouds):
    """One 256 px tile of the battle star field.

    Tiles are laid on a grid, picked at random and turned by quarter turns, so each
    edge must meet every other edge: every star sits clear of the border and every
    gas cloud fades to nothing before it. What keeps the grid from showing is that
    the interiors differ: uneven star density, a few bright stars, and faint noise
    clouds placed off-centre (a quarter turn moves them to another corner).
    """
    rnd = random.Random(seed)
    defs = ('<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#cfe0ff" stop-opacity="0.55"/>'
            '<stop offset="0.35" stop-color="#9fbfff" stop-opacity="0.18"/><stop offset="1" stop-color="#9fbfff" stop-opacity="0"/></radialGradient>')
    parts = [f'<rect width="256" height="256" fill="{STAR_BASE}"/>']
    # Gas: noise cut by soft round masks that end well inside the tile.
    for ci, (cx, cy, rad, col, freq, strength) in enumerate(clouds):
        fid, mid = f"neb{ci}", f"nebm{ci}"
        defs += nebula_filter(fid, seed * 7 + ci, freq, col, strength)
        defs += (f'<radialGradient id="{mid}g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
                 f'<stop offset="0.55" stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
                 f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="256" height="256">'
                 f'<circle cx="{cx}" cy="{cy}" r="{rad}" fill="url(#{mid}g)"/></mask>')
        parts.append(f'<g mask="url(#{mid})"><rect width="256" height="256" filter="url(#{fid})"/></g>')
    # Far dust: many faint points, denser in a random patch so tiles differ.
    px, py = rnd.uniform(60, 196), rnd.uniform(60, 196)
    for _ in range(rnd.randint(160, 230)):
        if rnd.random() < 0.45:
            x, y = rnd.gauss(px, 45), rnd.gauss(py, 45)
        else:
            x, y = rnd.uniform(0, 256), rnd.uniform(0, 256)
        r = rnd.uniform(0.35, 0.6)
        if not _clear_of_edges(x, y, r):
            continue
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="#c8d6ff" fill-opacity="{rnd.uniform(0.18, 0.5):.2f}"/>')
    # Near stars: fewer, a little colour.
    for _ in range(rnd.randint(28, 46)):
        x, y = rnd.uniform(0, 256), rnd.uniform(0, 256)
        r = rnd.choice([0.7, 0.8, 0.9, 1.0, 1.2])
        if not _clear_of_edges(x, y, r):
            continue
        col = rnd.choice(["#ffffff", "#ffffff", "#dfeaff", "#fff3d6", "#ffe0d6", "#d6e6ff"])
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{col}" fill-opacity="{rnd.uniform(0.55, 1):.2f}"/>')
    # At most one bright star with a halo; a glint on some of them only.
    if rnd.random() < 0.75:
        x, y = rnd.uniform(24, 232), rnd.uniform(24, 232)
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="url(#halo)"/><circle cx="{x:.1f}" cy="{y:.1f}" r="1.5" fill="#ffffff"/>')
        if rnd.random() < 0.5:
            parts.append(f'<path d="M{x - 6:.1f} {y:.1f} L{x + 6:.1f} {y:.1f} M{x:.1f} {y - 6:.1f} L{x:.1f} {y + 6:.1f}" '
                         'stroke="#ffffff" stroke-width="0.6" stroke-opacity="0.55"/>')
    write("background", f"BG_Star_{index:02d}", 256, 256, "".join(parts), defs)


# Clouds per tile: (x, y, mask radius, colour, noise frequency, strength). Off-centre
# and small against the tile so a quarter turn puts them somewhere else.
STAR_TILES = (
    (1, 11, ()),
    (2, 22, ((170, 86, 70, "#3f64b8", 0.018, 0.9),)),
    (3, 33, ((92, 150, 88, "#5a45b0", 0.014, 1.0), (178, 178, 46, "#2f78b0", 0.03, 0.8))),
    (4, 44, ((150, 110, 96, "#23708e", 0.012, 0.85),)),
)


def curtain():
    rnd = random.Random(99)
    defs = ('<linearGradient id="cg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0b1430"/>'
            '<stop offset="0.6" stop-color="#14224a"/><stop offset="1" stop-color="#2a1a4a"/></linearGradient>')
    stars = "".join(f'<circle cx="{rnd.uniform(0, 270):.1f}" cy="{rnd.uniform(0, 480):.1f}" r="{rnd.choice([0.5, 0.7, 1.0])}" '
                    f'fill="#ffffff" fill-opacity="{rnd.uniform(0.3, 0.9):.2f}"/>' for _ in range(120))
    body = ('<rect width="270" height="480" fill="url(#cg)"/>' + stars +
            '<circle cx="135" cy="560" r="200" fill="#2f7fd0" fill-opacity="0.25"/>'
            '<circle cx="135" cy="560" r="170" fill="#3fae5a" fill-opacity="0.18"/>')
    write("ui", "Ui_LoadingCurtain", 270, 480, body, defs)


def main():
    planets()
    beings()
    ships()
    skins()
    science_icons()
    ui()
    battle()
    for i, seed, clouds in STAR_TILES:
        starfield(i, seed, clouds)
    curtain()


if __name__ == "__main__":
    main()
