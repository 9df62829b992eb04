#!/usr/bin/env python3
"""Makes the Windows benchmark's files natively, for FileTree.cpp.

Under wine every file call of the Windows program goes through wine's
server: making 100,000 files there takes minutes, where the figures they
serve are not about making them. The benchmark writes what it wants into
LIST, one file a line, "SIZE<tab>RELATIVE/PATH", and starts this script as a
Linux process; the files go under ROOT, each SIZE bytes of "x", their
folders made as needed. The process cannot be waited for from inside wine,
so the outcome goes into DONE, whole once it appears: "made N", or
"failed: WHY".

Usage: make_files.py LIST ROOT DONE
"""
import os
import sys


def make(listing, root):
    made = 0
    folders = set()
    with open(listing, encoding="utf-8") as wanted:
        for line in wanted:
            size, relative = line.rstrip("\n").split("\t", 1)
            path = os.path.join(root, relative)
            folder = os.path.dirname(path)
            if folder not in folders:
                os.makedirs(folder, exist_ok=True)
                folders.add(folder)
            with open(path, "xb") as file:
                file.write(b"x" * int(size))
            made += 1
    return made


def main():
    listing, root, done = sys.argv[1:4]
    try:
        outcome = f"made {make(listing, root)}"
    except (OSError, ValueError) as error:
        outcome = f"failed: {error}"
    with open(done + ".part", "w", encoding="utf-8") as report:
        report.write(outcome + "\n")
    os.rename(done + ".part", done)


if __name__ == "__main__":
    main()
