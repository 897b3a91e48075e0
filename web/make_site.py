#!/usr/bin/env python3
"""Assembles the web build's static site from the program emscripten built and the
content package the host build made:

  SITE/index.html, shell.js, sw.js, manifest.webmanifest, icon-*.png   the page
  SITE/quarvel.js, quarvel.wasm (+ .gz)                          the program
  SITE/builtin/                                                  the launcher's own files
  SITE/content/                                                  the content package (web mode)

The font is cut down to the glyphs the content and the game's texts use (fonttools),
so the first visit stays small; its size and SHA-256 are written into both manifests.
Every content asset is tagged PRELOAD: the game reads assets synchronously, and a
page cannot block on the network, so the launcher waits until the content is here.
"""
import argparse, gzip, hashlib, json, os, re, shutil, struct, subprocess, sys, tempfile, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXT_SOURCES = ["content", "GameLogic", "GameMain", "Framework", "Engine"]
TEXT_EXT = (".json", ".po", ".cpp", ".h", ".txt", ".md")
# Already compressed: no gzip file beside them.
PACKED_EXT = (".png", ".ogg", ".gz")
MUSIC_BYTES = 256 * 1024  # sounds longer than this are music


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def used_characters():
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update("，。！？：；、“”‘’（）《》【】…—·～％＋－×÷")
    for top in TEXT_SOURCES:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith(TEXT_EXT):
                    continue
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(c for c in f.read() if ord(c) >= 0x80 and c.isprintable())
    return "".join(sorted(chars))


def subset_font(src, dst, work):
    text_file = os.path.join(work, "glyphs.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(used_characters())
    subprocess.run([sys.executable, "-m", "fontTools.subset", src, "--text-file=" + text_file,
                    "--output-file=" + dst, "--font-number=0", "--layout-features=*", "--no-hinting",
                    "--notdef-outline"],
                   check=True)


def encode_music(src, dst):
    # A fixed stream serial number keeps the file (and its SHA-256) the same per build,
    # so a returning player does not download unchanged music again.
    # Quality 3, as the desktop's: 0 would save 165 KB of a first visit, but nobody has
    # listened to the tracks at that rate yet.
    subprocess.run(["oggenc", "-Q", "-q", "3", "--serial", "1", "-o", dst, src], check=True)


def write_manifest(path, manifest):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")


def gzip_beside(path):
    """Writes path.gz for the content server to send to clients that take gzip, when
    that saves a tenth or more."""
    if path.endswith(PACKED_EXT):
        return
    with open(path, "rb") as f:
        data = f.read()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) <= len(data) * 0.9:
        with open(path + ".gz", "wb") as out:
            out.write(packed)


def png_chunks(data):
    i = 8
    while i + 8 <= len(data):
        (n,) = struct.unpack(">I", data[i:i + 4])
        yield data[i + 4:i + 8], data[i + 8:i + 8 + n]
        i += 12 + n


def repack_png(path):
    """Deflates a PNG's pixel data again at the highest level (the art tool writes the
    default one): the same pixels in about 3% fewer bytes. Left as it is when that is
    not smaller or the file is not a plain PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return
    try:
        raw = zlib.decompress(b"".join(d for t, d in png_chunks(data) if t == b"IDAT"))
    except zlib.error:
        return
    c = zlib.compressobj(9, zlib.DEFLATED, 15, 9)
    packed = c.compress(raw) + c.flush()
    out, written = [data[:8]], False
    for t, d in png_chunks(data):
        if t == b"IDAT":
            if written:
                continue
            d, written = packed, True
        out.append(struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF))
    result = b"".join(out)
    if len(result) < len(data):
        with open(path, "wb") as f:
            f.write(result)


def copy_package(package, out, names, replaced, tag_all):
    with open(os.path.join(package, "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    assets = []
    for a in manifest["assets"]:
        if names is not None and a["name"] not in names:
            continue
        a = dict(a)
        src = replaced.get(a["name"], os.path.join(package, a["path"]))
        if src.endswith(".ogg") and a["path"].endswith(".wav"):
            a["path"] = a["path"][:-4] + ".ogg"
        dst = os.path.join(out, a["path"])
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(src, dst)
        if dst.endswith(".png"):
            repack_png(dst)
        a["size"] = os.path.getsize(dst)
        a["sha256"] = sha256(dst)
        if tag_all:
            a["tags"] = sorted(set(a.get("tags", [])) | {"PRELOAD"})
        assets.append(a)
        gzip_beside(dst)
    manifest["assets"] = assets
    write_manifest(os.path.join(out, "manifest.json"), manifest)
    gzip_beside(os.path.join(out, "manifest.json"))
    with open(os.path.join(out, "package.version"), "w") as f:
        f.write(manifest["version"] + "\n")
    return manifest


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--package", required=True, help="the content package of the host build")
    p.add_argument("--program", required=True, help="folder with quarvel.js and quarvel.wasm")
    p.add_argument("--out", required=True)
    p.add_argument("--scripts", action="append", default=[], help="folders of automation scripts to serve under scripts/ (tests)")
    a = p.parse_args()

    out = os.path.abspath(a.out)
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    web = os.path.join(ROOT, "web")
    for name in ("index.html", "shell.js", "sw.js", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(web, name), os.path.join(out, name))
        gzip_beside(os.path.join(out, name))
    icon = os.path.join(ROOT, "content", "art", "icons", "AppIcon.svg")
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(out, "icon-%d.png" % size), icon], check=True)
    for name in ("quarvel.js", "quarvel.wasm"):
        shutil.copyfile(os.path.join(a.program, name), os.path.join(out, name))
        gzip_beside(os.path.join(out, name))

    with open(os.path.join(a.package, "manifest.json"), encoding="utf-8") as f:
        source = json.load(f)
    replaced = {}
    work = tempfile.mkdtemp()
    try:
        for asset in source["assets"]:
            if asset["kind"] == "font":
                dst = os.path.join(work, os.path.basename(asset["path"]))
                subset_font(os.path.join(a.package, asset["path"]), dst, work)
                replaced[asset["name"]] = dst
            elif asset["kind"] == "sound" and asset["path"].endswith(".wav"):
                # Music as Ogg Vorbis (the browser build decodes it with stb_vorbis):
                # a tenth of the WAV's bytes on the first visit. A short sound too, when
                # that is a tenth less than its WAV sent gzipped (the mixer reads either).
                src = os.path.join(a.package, asset["path"])
                dst = os.path.join(work, asset["name"] + ".ogg")
                encode_music(src, dst)
                with open(src, "rb") as f:
                    wav_gz = len(gzip.compress(f.read(), compresslevel=9, mtime=0))
                if asset["size"] > MUSIC_BYTES or os.path.getsize(dst) <= wav_gz * 0.9:
                    replaced[asset["name"]] = dst
        with open(os.path.join(web, "builtin-assets.txt"), encoding="utf-8") as f:
            builtin = {l.strip() for l in f if l.strip() and not l.startswith("#")}
        copy_package(a.package, os.path.join(out, "builtin"), builtin, replaced, False)
        m = copy_package(a.package, os.path.join(out, "content"), None, replaced, True)
    finally:
        shutil.rmtree(work)
    for folder in a.scripts:
        dst = os.path.join(out, "scripts")
        os.makedirs(dst, exist_ok=True)
        for dirpath, _, files in os.walk(folder):
            for name in files:
                if name.endswith(".qs"):
                    shutil.copyfile(os.path.join(dirpath, name), os.path.join(dst, name))
    print("web: site %s (content %s, %d assets)" % (out, m["version"], len(m["assets"])))


if __name__ == "__main__":
    main()
