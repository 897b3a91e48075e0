#!/usr/bin/env python3
"""Prints the web build's figures from tests/web/bench.js's JSON, in the format of
figures.py: `figure NAME VALUE UNIT (goal OP G) meets|short of  [min-max of the runs, ...]`.

Usage: web_figures.py web.json
"""
import json
import sys

OPS = {"<=": lambda v, g: v <= g, "<": lambda v, g: v < g, ">=": lambda v, g: v >= g}


def fmt(v):
    return f"{v:.3g}" if abs(v) < 100 else f"{v:.0f}"


def line(name, s, unit, op, goal, note=""):
    """s: {"min", "median", "max"} of the runs."""
    spread = f"runs {fmt(s['min'])}-{fmt(s['max'])}"
    note = f"  [{spread}{', ' + note if note else ''}]"
    verdict = "meets" if OPS[op](s["median"], goal) else "short of"
    return f"figure {name} {fmt(s['median'])} {unit} (goal {op} {goal}) {verdict}{note}"


def main(path):
    w = json.load(open(path, encoding="utf-8"))
    print(line("web_first_frame_ms", w["web_first_frame_ms"], "ms", "<=", 800))
    f = w["first_frame_forced_swiftshader_ms"]
    print(f"  first_frame_forced_swiftshader_ms {fmt(f['median'])} ms  [runs {fmt(f['min'])}-{fmt(f['max'])}]")
    print(line("web_signin_tap_ms", w["web_signin_tap_ms"], "ms", "<=", 2000))
    runs = w["battle"][str(w["battle_level"])]
    frames = w["shown_frames"]["median"]
    scales = sorted(r["scale_end"] for r in runs)
    print(line("web_shown_frame_p95_ms", w["web_shown_frame_p95_ms"], "ms", "<=", 20,
               f"level {w['battle_level']}, {fmt(frames)} frames in 25 s, world scale at the end "
               f"{fmt(scales[0])}-{fmt(scales[-1])}"))
    pct = [100.0 * r["over_33ms"] / max(1, r["frames"]) for r in runs]
    pct_s = {"min": min(pct), "median": sorted(pct)[len(pct) // 2], "max": max(pct)}
    print(line("web_shown_over_33ms_pct", pct_s, "%", "<", 1))
    o20 = w["shown_over_20ms"]
    print(f"  shown_over_20ms {fmt(o20['median'])} frames  [runs {fmt(o20['min'])}-{fmt(o20['max'])}]")
    work = w["web_battle_frame_p95_ms"]
    print(f"  web_battle_frame_p95_ms {fmt(work['median'])} ms  [the game's own work per frame; runs "
          f"{fmt(work['min'])}-{fmt(work['max'])}]")
    print(line("web_download_mb", w["web_download_mb"], "MB", "<=", 3.5))
    print(line("web_second_visit_kb", w["web_second_visit_kb"], "KB", "<=", 12))


if __name__ == "__main__":
    main(sys.argv[1])
