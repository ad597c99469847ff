#!/usr/bin/python3
"""Writes the advance widths and pair kerning of faces, read from their font
files, as C++ tables that the logic measures texts with alike on the desktop
and in the browser.

    font_metrics.py OUTPUT REGULAR.ttf BOLD.ttf [NAMESPACE]
        the sheets' face, Liberation Sans (print/logic/sheet_face.*), in
        print::metrics; the easy-reading face, OpenDyslexic, in another
    font_metrics.py --screen OUTPUT FAMILY WEIGHT FILE [FAMILY WEIGHT FILE ...]
        the faces the windows draw in, each at a weight (400 or 700) from the
        file fontconfig gives for it (layout/faces.*)
"""
import sys

from fontTools.ttLib import TTFont

# Every character a sheet may print: Latin with French accents, the
# typographer's punctuation and the pupils' operators.
CHARACTERS = [c for c in range(0x20, 0x250) if not 0x7F <= c < 0xA0] + list(range(0x2000, 0x2070)) + [0x2212]
# Kerning is kept between the characters of French words and numbers only.
KERNED = set(c for c in CHARACTERS if c < 0x180 or c in (0x2019, 0x2212))
# What a window's cell shows: numbers, signs, operators, as typed; kerned
# between the characters of numbers and calculations only.
SCREEN_CHARACTERS = list(range(0x20, 0x7F))
SCREEN_KERNED = set(map(ord, "0123456789+-*/=,. "))


def pair_kerning(font, glyphs):
    """(left glyph, right glyph) -> x advance adjustment of the GPOS kern feature, first lookup winning."""
    if "GPOS" not in font:
        return {}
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
                if sub.ExtensionLookupType != 2:
                    continue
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


def face(font, name, characters, kerned_characters):
    """The face's advances and kerning as two C++ arrays, and its missing glyph's width."""
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    chars = [c for c in characters if c in cmap]
    glyph_of = {c: cmap[c] for c in chars}
    lines = [f"inline constexpr Advance k{name}Advances[] = {{"]
    lines += [f"    {{0x{c:04X}, {hmtx[glyph_of[c]][0]}}}," for c in chars]
    lines.append("};")
    kerned = {glyph_of[c] for c in chars if c in kerned_characters}
    kerning = pair_kerning(font, kerned)
    char_of = {}
    for c in chars:
        char_of.setdefault(glyph_of[c], []).append(c)
    pairs = sorted((l, r, v) for (gl, gr), v in kerning.items() for l in char_of[gl] for r in char_of[gr]
                   if l in kerned_characters and r in kerned_characters)
    # A face without kerning has no array (none has no element).
    if pairs:
        lines.append(f"inline constexpr Kerning k{name}Kerning[] = {{")
        lines += [f"    {{0x{l:04X}, 0x{r:04X}, {v}}}," for l, r, v in pairs]
        lines.append("};")
    return lines, hmtx[".notdef"][0] if ".notdef" in hmtx.metrics else 0, bool(pairs)


HEAD = ["using layouts::Advance;", "using layouts::Kerning;", ""]


def write(output, lines):
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def sheets(output, regular_path, bold_path, namespace="print::metrics"):
    # Liberation Sans is kerned; the easy-reading face (OpenDyslexic) is set
    # glyph by glyph, without kerning or ligatures, on the desktop (Qt's
    # PreferNoShaping) and in the page's PDF (its subset has no such
    # features): its table is empty.
    kerning_needed = namespace == "print::metrics"
    regular, bold = TTFont(regular_path), TTFont(bold_path)
    out = ["// Written at build time by print/font_metrics.py from a face of the sheets: do not edit.",
           "#pragma once", "", '#include "layout/face_tables.h"', "", f"namespace {namespace} {{", ""] + HEAD + [
           f"inline constexpr int kUnitsPerEm = {regular['head'].unitsPerEm};",
           f"inline constexpr int kAscent = {regular['hhea'].ascent};",
           f"inline constexpr int kDescent = {-regular['hhea'].descent};",
           f"inline constexpr int kLineGap = {regular['hhea'].lineGap};", ""]
    for font, name in ((regular, "Regular"), (bold, "Bold")):
        if font["head"].unitsPerEm != regular["head"].unitsPerEm:
            sys.exit(f"{name}: another size of em than the regular face")
        lines, notdef, kerned = face(font, name, CHARACTERS, KERNED if kerning_needed else set())
        if not kerned and kerning_needed:
            sys.exit(f"{name}: no kerning read")
        out += lines
        if not kerned:
            out.append(f"inline constexpr std::span<const Kerning> k{name}Kerning{{}};")
        out.append(f"inline constexpr int k{name}Missing = {notdef};")
        out.append("")
    out.append(f"}}  // namespace {namespace}")
    write(output, out)


def screen(output, entries):
    """entries: (family, weight, file) triples. A weight whose file is a
    lighter face (a family without a bold face) is drawn emboldened: the
    desktop and the browser thicken its strokes, its advances unchanged."""
    out = ["// Written at build time by print/font_metrics.py from the faces the windows", "// draw in: do not edit.",
           "#pragma once", "", "#include <string_view>", "", '#include "layout/face_tables.h"', "",
           "namespace layouts::metrics {", ""]
    out += ["struct FaceMetrics {", "    std::string_view family;", "    bool bold;",
            "    bool emboldened;  // no bold face: the regular one thickened", "    int unitsPerEm;",
            "    FaceTable table;", "};", ""]
    table = []
    read = {}  # file -> the name of its arrays, a file given for two weights written once
    for family, weight, path in entries:
        font = TTFont(path)
        bold = int(weight) >= 700
        if path in read:
            name, notdef, kerned = read[path]
        else:
            name = "".join(part.capitalize() for part in family.split()) + ("Bold" if bold else "Regular")
            lines, notdef, kerned = face(font, name, SCREEN_CHARACTERS, SCREEN_KERNED)
            out += lines + [""]
            read[path] = name, notdef, kerned
        emboldened = bold and font["OS/2"].usWeightClass < 600
        table.append(f"    {{\"{family}\", {str(bold).lower()}, {str(emboldened).lower()}, "
                     f"{font['head'].unitsPerEm}, {{k{name}Advances, {f'k{name}Kerning' if kerned else '{}'}, {notdef}}}}},")
    out += ["inline constexpr FaceMetrics kFaces[] = {"] + table + ["};", "", "}  // namespace layouts::metrics"]
    write(output, out)


def main():
    if sys.argv[1] == "--screen":
        rest = sys.argv[3:]
        if not rest or len(rest) % 3:
            sys.exit("--screen OUTPUT FAMILY WEIGHT FILE ...")
        screen(sys.argv[2], [tuple(rest[i:i + 3]) for i in range(0, len(rest), 3)])
    else:
        sheets(*sys.argv[1:5])


main()
