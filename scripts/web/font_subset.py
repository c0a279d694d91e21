#!/usr/bin/env python3
"""Keeps only the characters the game can show in a font.

font_subset.py FONT OUT CHARS_OUT CONTENT_DIR SOURCE...

The characters are every one outside ASCII found in the built content and in
the program's sources (written as they are, or as a \\u or \\U escape in a
string), and all of printable ASCII; the kept glyphs keep their layout tables,
their old kerning table and hinting, so text measures as with the whole font.
"""
import pathlib
import re
import sys

from fontTools import subset


def main(argv):
    font, out, chars_out, content, *sources = argv
    chars = {chr(c) for c in range(0x20, 0x7F)}
    files = [p for p in pathlib.Path(content).rglob("*") if p.is_file()]
    files += [pathlib.Path(s) for s in sources]
    escape = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")
    for f in files:
        text = f.read_text(encoding="utf-8", errors="ignore")
        chars.update(c for c in text if ord(c) >= 0x80)
        # A source may write a character as an escape ("\u00B7"): the game shows it all the same.
        for short, long in escape.findall(text):
            code = int(short or long, 16)
            if 0x80 <= code <= 0x10FFFF and not 0xD800 <= code <= 0xDFFF:
                chars.add(chr(code))
    text = "".join(sorted(chars))
    pathlib.Path(chars_out).write_text(text, encoding="utf-8")
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    options.hinting = True
    # The old kerning table too: a text renderer without a shaper kerns from it alone.
    options.legacy_kern = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(loaded)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main(sys.argv[1:])
