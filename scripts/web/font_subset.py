#!/usr/bin/env python3
"""Keeps only the characters the game can show in a font.

font_subset.py FONT OUT CHARS_OUT CONTENT_DIR SOURCE...

The characters are every one outside ASCII found in the built content and in
the program's sources, and all of printable ASCII; the kept glyphs keep their
layout tables and hinting, so text measures as with the whole font.
"""
import pathlib
import sys

from fontTools import subset


def main(argv):
    font, out, chars_out, content, *sources = argv
    chars = {chr(c) for c in range(0x20, 0x7F)}
    files = [p for p in pathlib.Path(content).rglob("*") if p.is_file()]
    files += [pathlib.Path(s) for s in sources]
    for f in files:
        chars.update(c for c in f.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
    text = "".join(sorted(chars))
    pathlib.Path(chars_out).write_text(text, encoding="utf-8")
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    options.hinting = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(loaded)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main(sys.argv[1:])
