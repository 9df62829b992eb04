#!/usr/bin/python3
"""Writes a copy of a font with the Hebrew letters and points it lacks, taken
from another font, the font's own glyphs and hinting left as they are.

Windows' Tahoma draws Hebrew itself. Wine's Tahoma has no Hebrew, and wine
gives a right-to-left text to its shaper with the glyphs of the selected font
alone, without the fonts linked to it, so Hebrew would show as boxes. The tests
give wine a Tahoma with Hebrew letters, as Windows has it.

Usage: hebrew_letters.py FONT DONOR OUT
"""

import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

HEBREW = range(0x0590, 0x0600)


def add_hebrew(font, donor):
    """Adds to `font` every Hebrew character `donor` draws and `font` does
    not; returns how many. The new glyphs go after the font's own, so no
    glyph the font has changes its number."""
    has = font.getBestCmap()
    gives = donor.getBestCmap()
    donor_glyphs = donor.getGlyphSet()
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    order = font.getGlyphOrder()
    added = 0
    for code in HEBREW:
        if code in has or code not in gives:
            continue
        source = gives[code]
        # Points within the donor's composite letters come out as outlines of
        # their own: the font has none of the donor's parts to refer to.
        recording = DecomposingRecordingPen(donor_glyphs)
        donor_glyphs[source].draw(recording)
        pen = TTGlyphPen(None)
        recording.replay(pen)
        glyph = pen.glyph()
        name = f"uni{code:04X}"
        order.append(name)
        font.setGlyphOrder(order)
        glyf[name] = glyph
        glyph.recalcBounds(glyf)
        hmtx[name] = (donor["hmtx"][source][0], getattr(glyph, "xMin", 0))
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name
        added += 1
    return added


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    font = TTFont(argv[0])
    donor = TTFont(argv[1])
    if font["head"].unitsPerEm != donor["head"].unitsPerEm:
        print("hebrew_letters: the two fonts have different units per em", file=sys.stderr)
        return 1
    if add_hebrew(font, donor) == 0:
        print("hebrew_letters: the donor has no Hebrew the font lacks", file=sys.stderr)
        return 1
    font.save(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
