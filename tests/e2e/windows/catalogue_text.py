#!/usr/bin/env python3
"""Prints what a catalogue says for one text, so that the end-to-end tests
expect the catalogue's words without keeping copies of them.

Usage: catalogue_text.py CATALOGUE.ts CONTEXT SOURCE [COUNT]

The form a count of one takes is printed for a counted text (the tests count
one: the first form in every language's rule but Arabic's, whose first is
for none), with %n replaced by COUNT; the source itself where the catalogue
has no finished translation. A text is looked up without a disambiguation
first, then with whichever it has (QT_LAYOUT_DIRECTION has Qt's own).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "ui2win"))
import ts2win  # noqa: E402

# Which form a count of one takes, for the rules where it is not the first.
FORM_OF_ONE = {"Arabic": 1}


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    path, context, source = argv[:3]
    _, rule, messages = ts2win.read_catalogue(path)
    matching = sorted((d != "", forms) for c, s, d, forms in messages if (c, s) == (context, source))
    text = source
    if matching:
        forms = matching[0][1]
        text = forms[FORM_OF_ONE.get(rule, 0)] if len(forms) > 1 else forms[0]
    if len(argv) == 4:
        text = text.replace("%n", argv[3])
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
