#!/usr/bin/env python3
"""The layer check: every #include of the project's code against cmake/floors.txt.

A file belongs to the floor whose folder (or file) in floors.txt is the longest prefix
of its path. It may include headers of its own floor and of the floors it builds on,
directly or through them; anything else of the project fails the check, with no
exceptions. Quoted includes are resolved as the compiler does (beside the including
file first, then from the project root); a path naming a floor's folder is judged by
that folder even when the file is generated or missing.

    layercheck.py [--root DIR] [--floors FILE]     exit 0 clean, 1 on any wrong include
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def read_floors(path):
    """[(folder, [floors it builds on])] in file order; errors name the line."""
    floors, seen = [], set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if len(fields) < 2:
                raise SystemExit(f"{path}:{number}: want <folder> <target> [<floors it builds on>...]")
            folder, below = fields[0].strip("/"), fields[2:]
            for dep in below:
                if dep not in seen:
                    raise SystemExit(f"{path}:{number}: {folder} builds on {dep}, not a floor listed before it")
            floors.append((folder, below))
            seen.add(folder)
    return floors


def visible(floors):
    """floor -> the floors it may include (itself and everything it builds on)."""
    sees = {}
    for folder, below in floors:
        s = {folder}
        for dep in below:
            s |= sees[dep]
        sees[folder] = s
    return sees


def floor_of(rel, folders):
    best = None
    for folder in folders:
        if rel == folder or rel.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(root, floors):
    sees = visible(floors)
    folders = [f for f, _ in floors]
    tops = sorted({f.split("/")[0] for f in folders})
    wrong = []
    for top in tops:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                own = floor_of(rel, folders)
                if own is None:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        beside = os.path.normpath(os.path.join(dirpath, target))
                        if kind == '"' and os.path.isfile(beside):
                            inc = os.path.relpath(beside, root).replace(os.sep, "/")
                        else:
                            inc = os.path.normpath(target).replace(os.sep, "/")
                        if inc.startswith("../"):
                            continue  # outside the project
                        theirs = floor_of(inc, folders)
                        if theirs is not None and theirs not in sees[own]:
                            wrong.append(f"{rel}:{number}: includes {target} ({inc}): "
                                         f"{own} does not build on {theirs}")
    return wrong


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--floors", default=None, help="default: <root>/cmake/floors.txt")
    args = parser.parse_args()
    floors_file = args.floors or os.path.join(args.root, "cmake", "floors.txt")
    floors = read_floors(floors_file)
    for folder, _ in floors:
        if not os.path.exists(os.path.join(args.root, folder)):
            raise SystemExit(f"{floors_file}: floor {folder} does not exist under {args.root}")
    wrong = check(args.root, floors)
    for w in wrong:
        print(w)
    if wrong:
        print(f"layercheck: {len(wrong)} include(s) run up or across a floor (see {floors_file})")
        return 1
    print(f"layercheck: every include of {len(floors)} floors keeps to {floors_file}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
