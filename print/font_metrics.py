#!/usr/bin/python3
"""Writes the advance widths and pair kerning of the sheets' face, read from
the font files, as a C++ table: the pages are laid out with widths the logic
computes alike on the desktop and in the browser.

    font_metrics.py OUTPUT REGULAR.ttf BOLD.ttf
"""
import sys

from fontTools.ttLib import TTFont

# Every character a sheet may print: Latin with French accents, the
# typographer's punctuation and the pupils' operators.
CHARACTERS = [c for c in range(0x20, 0x250) if not 0x7F <= c < 0xA0] + list(range(0x2000, 0x2070)) + [0x2212]
# Kerning is kept between the characters of French words and numbers only.
KERNED = set(c for c in CHARACTERS if c < 0x180 or c in (0x2019, 0x2212))


def pair_kerning(font, glyphs):
    """(left glyph, right glyph) -> x advance adjustment of the GPOS kern feature, first lookup winning."""
    gpos = font["GPOS"].table
    lookups = set()
    for record in gpos.FeatureList.FeatureRecord:
        if record.FeatureTag == "kern":
            lookups.update(record.Feature.LookupListIndex)
    kerning = {}
    for index in sorted(lookups):
        lookup = gpos.LookupList.Lookup[index]
        if lookup.LookupType not in (2, 9):
            continue
        for sub in lookup.SubTable:
            if lookup.LookupType == 9:
                sub = sub.ExtSubTable
            covered = [g for g in sub.Coverage.glyphs if g in glyphs]
            if sub.Format == 1:
                for i, left in enumerate(sub.Coverage.glyphs):
                    if left not in glyphs:
                        continue
                    for pair in sub.PairSet[i].PairValueRecord:
                        if pair.SecondGlyph in glyphs and pair.Value1 and getattr(pair.Value1, "XAdvance", 0):
                            kerning.setdefault((left, pair.SecondGlyph), pair.Value1.XAdvance)
            elif sub.Format == 2:
                first = sub.ClassDef1.classDefs
                second = sub.ClassDef2.classDefs
                for left in covered:
                    row = sub.Class1Record[first.get(left, 0)]
                    for right in glyphs:
                        value = row.Class2Record[second.get(right, 0)].Value1
                        if value and getattr(value, "XAdvance", 0):
                            kerning.setdefault((left, right), value.XAdvance)
    return kerning


def face(font, name):
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    chars = [c for c in CHARACTERS if c in cmap]
    glyph_of = {c: cmap[c] for c in chars}
    lines = [f"inline constexpr Advance k{name}Advances[] = {{"]
    lines += [f"    {{0x{c:04X}, {hmtx[glyph_of[c]][0]}}}," for c in chars]
    lines.append("};")
    kerned = {glyph_of[c] for c in chars if c in KERNED}
    kerning = pair_kerning(font, kerned)
    char_of = {}
    for c in chars:
        char_of.setdefault(glyph_of[c], []).append(c)
    pairs = sorted((l, r, v) for (gl, gr), v in kerning.items() for l in char_of[gl] for r in char_of[gr]
                   if l in KERNED and r in KERNED)
    lines.append(f"inline constexpr Kerning k{name}Kerning[] = {{")
    lines += [f"    {{0x{l:04X}, 0x{r:04X}, {v}}}," for l, r, v in pairs]
    lines.append("};")
    return lines, hmtx[".notdef"][0] if ".notdef" in hmtx.metrics else 0


def main():
    output, regular_path, bold_path = sys.argv[1:4]
    regular, bold = TTFont(regular_path), TTFont(bold_path)
    out = ["// Written at build time by print/font_metrics.py from the sheets' face: do not edit.",
           "#pragma once", "", "namespace print::metrics {", "",
           "struct Advance {", "    char32_t character;", "    int width;", "};",
           "struct Kerning {", "    char32_t left, right;", "    int adjustment;", "};", "",
           f"inline constexpr int kUnitsPerEm = {regular['head'].unitsPerEm};",
           f"inline constexpr int kAscent = {regular['hhea'].ascent};",
           f"inline constexpr int kDescent = {-regular['hhea'].descent};",
           f"inline constexpr int kLineGap = {regular['hhea'].lineGap};", ""]
    for font, name in ((regular, "Regular"), (bold, "Bold")):
        if font["head"].unitsPerEm != regular["head"].unitsPerEm:
            sys.exit(f"{name}: another size of em than the regular face")
        lines, notdef = face(font, name)
        out += lines
        out.append(f"inline constexpr int k{name}Missing = {notdef};")
        out.append("")
    out.append("}  // namespace print::metrics")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


main()
