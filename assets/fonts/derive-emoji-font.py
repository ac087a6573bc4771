#!/usr/bin/env python3
"""Derives the application's emoji font from Debian's Noto Color Emoji.

Qt picks a font per character before shaping. Noto Color Emoji has no glyph
of its own for the variation selectors (U+FE0E, U+FE0F), so Qt takes another
font for them and a joined sequence such as woman golfing falls apart into
a golfer, an invisible selector from another font and a separate sign. Mapping
the selectors onto the font's zero-width joiner glyph keeps the whole sequence
in this one font, where its ligature draws it as one picture. The family is
renamed so that it never stands in for the system's own copy.

Usage: derive-emoji-font.py <NotoColorEmoji.ttf> <output.ttf>
"""
import sys

from fontTools.ttLib import TTFont

from fontfamily import rename_family

FAMILY = "Marrowby Emoji"


def main(source, output):
    font = TTFont(source)
    zero_width = font.getBestCmap()[0x200D]
    for table in font["cmap"].tables:
        if table.isUnicode() and table.format in (4, 12):
            for selector in (0xFE0E, 0xFE0F):
                table.cmap.setdefault(selector, zero_width)
    rename_family(font, FAMILY)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
