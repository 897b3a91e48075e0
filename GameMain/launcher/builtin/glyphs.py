#!/usr/bin/env python3
"""Prints every character the launcher can show: printable ASCII plus the
non-ASCII characters of the given source files (its texts live in code).

usage: glyphs.py OUT.txt FILE...
"""
import sys


def main():
    out, files = sys.argv[1], sys.argv[2:]
    chars = {chr(c) for c in range(0x20, 0x7f)}
    chars.update('，。！？：；、（）…—“”《》％')
    for path in files:
        with open(path, encoding='utf-8') as f:
            chars.update(ch for ch in f.read() if ord(ch) > 0x7f and ch.isprintable())
    text = ''.join(sorted(chars))
    try:
        with open(out, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
