#!/usr/bin/env python3
"""Derives the application's icon font from Debian's Material Icons.

Only the code points the program names (written as \\uXXXX in the given
source files) are kept, so the font is a few kilobytes that open at once;
the system may also carry the whole font, as WOFF2, which FreeType would
first have to decompress. The family is renamed so that the system's copy
never stands in for it.

Usage: derive-icon-font.py <MaterialIcons-Regular.ttf> <output.ttf> <source>...
"""
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

from fontfamily import rename_family

FAMILY = "Marrowby Icons"


def code_points(paths):
    points = set()
    for path in paths:
        with open(path, encoding="utf-8") as source:
            points.update(int(found, 16) for found in re.findall(r"\\u([0-9a-fA-F]{4})", source.read()))
    return points


def main(source, output, sources):
    font = TTFont(source)
    wanted = code_points(sources)
    missing = sorted(point for point in wanted if point not in font.getBestCmap())
    if missing:
        sys.exit("not in the icon font: " + ", ".join(f"U+{point:04X}" for point in missing))
    options = subset.Options()
    options.layout_features = []  # the names' ligatures are never used: code points only
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    rename_family(font, FAMILY)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
