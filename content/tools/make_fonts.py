#!/usr/bin/python3
"""Makes the fonts of the languages whose script DejaVu Sans lacks, cut down to the glyphs the game's
texts use, into content/fonts/, and the table content/fonts/fonts.json that tells the game which font
each language draws with.

    content/tools/make_fonts.py            (run again after the texts of those languages changed)

It needs Debian's fonts-noto-cjk and fonts-noto-core and python3-fonttools (Debian's python3, which has
fontTools). Each font keeps the characters of its language's texts, of the English texts (which a text
not written yet in the language falls back to), printable ASCII, Latin-1 and the common punctuation, so
numbers, names and tags typed in Latin letters still show. Hinting is dropped (the game draws at its own
sizes with anti-aliasing); the shaping tables are kept without alternates and vertical forms (Thai
places its marks with them).

Korean and Chinese take the Korean and the Simplified Chinese face of Noto Sans CJK. Thai takes Noto Sans
Thai, which has no Latin letters, merged with the Latin glyphs of Noto Sans (both 1000 units an em).
"""
import json
import os
import sys
import tempfile

try:
    from fontTools import subset
    from fontTools.merge import Merger
    from fontTools.ttLib import TTCollection, TTFont
except ImportError:
    sys.exit("make_fonts: needs fontTools (apt-get install python3-fonttools; run with /usr/bin/python3)")

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEXTS = os.path.join(ROOT, "content", "localization")
OUT = os.path.join(ROOT, "content", "fonts")

CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
THAI = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"
LATIN = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"

# The language's name as the language list writes it: every font keeps it, so the list reads in each
# language's own script whichever language is in use.
OWN_NAMES = {"Korean": "한국어", "Chinese": "中文", "Thai": "ภาษาไทย"}

# language file -> (output file, script for shaping, how it is made)
FONTS = {
    "Korean": ("NotoSansKR-Game.otf", "Hang", ("cjk", "Noto Sans CJK KR")),
    "Chinese": ("NotoSansSC-Game.otf", "Hani", ("cjk", "Noto Sans CJK SC")),
    "Thai": ("NotoSansThai-Game.ttf", "Thai", ("thai",)),
}

ALWAYS = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x100))
ALWAYS |= set("–—‘’“”…•×÷·%‰€")


def texts_of(language):
    with open(os.path.join(TEXTS, language + ".json"), encoding="utf-8") as f:
        table = json.load(f)
    return set("".join(v for v in table.values() if isinstance(v, str)))


def options():
    o = subset.Options()
    o.hinting = False
    o.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # keep the copyright and licence names
    o.notdef_outline = True
    o.glyph_names = False
    # The default shaping features (marks, ligatures, kerning, local forms), without the vertical ones:
    # the game writes across only. Alternates ("aalt" and the like) would pull in glyphs no text uses.
    o.layout_features = [f for f in o.layout_features if not f.startswith("v")]
    return o


def cut(font, chars):
    s = subset.Subsetter(options())
    s.populate(unicodes=[ord(c) for c in chars])
    s.subset(font)
    return font


def cjk_face(name):
    for font in TTCollection(CJK).fonts:
        if font["name"].getDebugName(4) == name:
            return font
    sys.exit("make_fonts: no face '%s' in %s" % (name, CJK))


def make(language, out, how, chars):
    path = os.path.join(OUT, out)
    if how[0] == "cjk":
        font = cut(cjk_face(how[1]), chars)
        font.save(path)
    else:
        # Noto Sans Thai for the Thai letters, Noto Sans for the rest: cut apart, then merged.
        thai = set(c for c in chars if 0x0E00 <= ord(c) <= 0x0E7F)
        with tempfile.TemporaryDirectory() as tmp:
            a, b = os.path.join(tmp, "thai.ttf"), os.path.join(tmp, "latin.ttf")
            cut(TTFont(THAI), thai | {" "}).save(a)
            cut(TTFont(LATIN), chars - thai).save(b)
            merged = Merger(options=subset.Options()).merge([a, b])
            merged.save(path)
    missing = [c for c in chars if ord(c) not in TTFont(path).getBestCmap() and ord(c) >= 0x20]
    return os.path.getsize(path), missing


def main():
    os.makedirs(OUT, exist_ok=True)
    english = texts_of("English")
    table = {}
    for language, (out, script, how) in FONTS.items():
        chars = (texts_of(language) | english | ALWAYS | set(OWN_NAMES[language])) - {"\n", "\t", "\r"}
        size, missing = make(language, out, how, chars)
        table[language] = {"file": out, "script": script}
        note = (", no glyph for " + "".join(sorted(missing))) if missing else ""
        print("%-8s %-24s %4d characters, %7d bytes%s" % (language, out, len(chars), size, note))
    with open(os.path.join(OUT, "fonts.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) > 1:
        sys.exit("usage: make_fonts.py (no options: it writes the fonts of content/fonts/ anew)")
    main()
