"""Gives a derived font a family name of its own."""


def rename_family(font, family):
    """Family, full, PostScript and typographic family names of a fontTools TTFont."""
    names = {1: family, 4: family, 6: family.replace(" ", ""), 16: family}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
