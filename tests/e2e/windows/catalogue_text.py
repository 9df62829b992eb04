#!/usr/bin/env python3
"""Prints what a catalogue says for one text, so that the end-to-end tests
expect the catalogue's words without keeping copies of them.

Usage: catalogue_text.py CATALOGUE.ts CONTEXT SOURCE [COUNT]

The first form of a counted text is printed (the tests count one, the first
form in every language's rule), with %n replaced by COUNT; the source itself
where the catalogue has no finished translation.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "ui2win"))
import ts2win  # noqa: E402


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    path, context, source = argv[:3]
    _, _, messages = ts2win.read_catalogue(path)
    text = next((forms[0] for c, s, d, forms in messages if (c, s, d) == (context, source, "")), source)
    if len(argv) == 4:
        text = text.replace("%n", argv[3])
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
