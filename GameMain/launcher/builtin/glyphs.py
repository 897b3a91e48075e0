#!/usr/bin/env python3
"""Prints every character the launcher can show: printable ASCII plus the
non-ASCII characters of the given source files (its texts live in code).

usage: glyphs.py [--opencc] OUT.txt FILE...
  --opencc  also the files' text turned into Traditional Chinese (opencc -c s2twp.json),
            so the launcher draws in Traditional Chinese too
"""
import subprocess
import sys

from outfile import write_if_changed


def main():
    args = sys.argv[1:]
    opencc = bool(args) and args[0] == '--opencc'
    if opencc:
        args = args[1:]
    out, files = args[0], args[1:]
    chars = {chr(c) for c in range(0x20, 0x7f)}
    chars.update('，。！？：；、（）…—“”《》％')
    for path in files:
        with open(path, encoding='utf-8') as f:
            text = f.read()
        if opencc:
            # Whole texts, so phrase conversions (软件 -> 軟體) bring their characters.
            text += subprocess.run(['opencc', '-c', 's2twp.json'], input=text, capture_output=True,
                                   text=True, check=True).stdout
        chars.update(ch for ch in text if ord(ch) > 0x7f and ch.isprintable())
    text = ''.join(sorted(chars))
    write_if_changed(out, text)


if __name__ == '__main__':
    main()
