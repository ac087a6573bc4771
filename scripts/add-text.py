#!/usr/bin/env python3
"""Adds one text id to every Linguist file under i18n/, or replaces its texts.

    scripts/add-text.py ID "English" "français" "Deutsch" [--note "for translators"]

The texts are given in the order of the files' languages (en, fr, de, then any
added language in alphabetical order of its file); a line break is written \\n.
"""
import argparse
import pathlib
import re
import sys
from xml.sax.saxutils import escape

root = pathlib.Path(__file__).resolve().parent.parent / "i18n"
order = ["en", "fr", "de"]


def language_of(path):
    return re.search(r"_([A-Za-z_]+)\.ts$", path.name).group(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("id")
    parser.add_argument("texts", nargs="+")
    parser.add_argument("--note", default="")
    args = parser.parse_args()
    files = sorted(root.glob("*.ts"), key=lambda p: (order.index(language_of(p)) if language_of(p) in order else 99, p.name))
    if len(args.texts) != len(files):
        sys.exit(f"{len(files)} languages ({', '.join(language_of(p) for p in files)}), {len(args.texts)} texts given")
    english = args.texts[0].replace("\\n", "\n")
    note = f"\n        <extracomment>{escape(args.note)}</extracomment>" if args.note else ""
    for path, text in zip(files, args.texts):
        text = text.replace("\\n", "\n")
        entry = (f'    <message id="{escape(args.id)}">\n        <source>{escape(english)}</source>{note}\n'
                 f'        <translation>{escape(text)}</translation>\n    </message>\n')
        content = path.read_text(encoding="utf-8")
        existing = re.compile(r'    <message id="' + re.escape(args.id) + r'"[^>]*>.*?</message>\n', re.S)
        if existing.search(content):
            content = existing.sub(lambda _: entry, content, count=1)
        else:
            content = content.replace("</context>", entry + "</context>", 1)
        path.write_text(content, encoding="utf-8")


if __name__ == "__main__":
    main()
