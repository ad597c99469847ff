#!/usr/bin/env python3
"""A French text a user sees is written once, in the logic.

Fails when the same user text is written as a literal both in a JavaScript
module of the page and in a C++ front-end file (the Qt windows' folders) or in
the logic, naming each text and both places: such a text belongs in the
logic's vocabulary (app/logic, print/logic, layout), from which the windows
and, through the bindings, the page take it. Texts are compared without the
desktop's access-key mark (« &Oui » is « Oui »).

A user text is a string literal (in C++ also inside QStringLiteral, tr, u8 or
a raw string, adjacent literals joined; in JavaScript also a template literal
without interpolation) with a letter and a space, a French letter or a
capitalised word (« OK », « Annuler »), and that is no file name, MIME type,
address, selector or CSS declaration, nor a Qt object's name.

    shared_texts.py [ROOT]             the project's tree (default: ../..)
    shared_texts.py --cpp DIR... --logic DIR... --js DIR...   other folders (the test's fixture)
    shared_texts.py --list             every user text found, by side
"""

import argparse
import pathlib
import re
import sys

# The Qt front end and the page, as the tree's folders name them.
CPP_FOLDERS = ["app/window", "print/window", "about/window", "magic/window",
               "crossed/window", "multiplication/window", "ui"]
LOGIC_FOLDERS = ["app/logic", "print/logic", "layout", "rt", "magic/logic", "crossed/logic",
                 "multiplication/logic"]
JS_FOLDERS = ["web/site", "web/tools"]
CPP_SUFFIXES = (".cpp", ".h", ".h.in")
JS_SUFFIXES = (".mjs", ".js")

# A JavaScript file's literal that is the same as a C++ one but no user's
# text, by (text, file): each with its reason.
ALLOWED = {
    ("Page", "web/site/sheet_pdf.js"): "a PDF object's type, not shown",
    ("Liberation Sans", "web/tools/fonts.mjs"): "the face the page's own texts are drawn in, a family's name",
    ("Letter", "web/site/sheet_dialog.js"): "a paper's name in a sheet's address (papier=Letter), shown as « Lettre US »",
}

# Files of the tree left out while their texts move into the logic, with the
# work that moves them; each comes off once that work is in.
PENDING = {
}

FRENCH_LETTER = re.compile(r"[àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ«»]")
CAPITALISED_WORD = re.compile(r"(?<![\w-])(?:[A-ZÀ-Ý][a-zà-ÿ]{2,}|[A-Z]{2})(?![\w-])")
LETTER = re.compile(r"[^\W\d_]")
# A file name, a MIME type, a URL, a selector or a CSS declaration.
TECHNICAL = re.compile(r"""^(?:[\w./-]+\.[a-z0-9]{1,5}       # file.ext, path/file.ext
                            |[a-z]+/[\w.+-]+                # text/plain
                            |[a-z]+://\S*                   # http://…
                            |[.#\[:][\w\s.#:>\[\]="'()-]*   # .class, #id, [attr], :focus
                            |[a-z-]+\s*:\s*[^;]*(?:;\s*[a-z-]+\s*:\s*[^;]*)*;?  # css: value;
                            )$""", re.X)


def comparable(text):
    """The text as both front ends show it: without the desktop's access-key mark."""
    return re.sub(r"&(.)", r"\1", text.strip())


# A list of CSS selectors: lower case, with an attribute, a class or an id.
SELECTORS = re.compile(r"^[^A-Z]*(?:\[[\w-]+(?:=[^\]]*)?\]|(?:^|[\s,>+~])[.#][a-z][\w-]*)[^A-Z]*$")


def is_user_text(text):
    """A text a user reads: a letter, and a space, a French letter or a capitalised word."""
    stripped = text.strip()
    if not LETTER.search(stripped) or TECHNICAL.match(stripped) or SELECTORS.match(stripped):
        return False
    return (" " in stripped or FRENCH_LETTER.search(stripped) is not None
            or CAPITALISED_WORD.search(stripped) is not None)


CPP_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r", "?": "?"}


def unescape(body, quote):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            n = body[i + 1]
            if n == "u" and quote != "C" and body[i + 2:i + 3] == "{":
                end = body.index("}", i)
                out.append(chr(int(body[i + 3:end], 16)))
                i = end + 1
                continue
            if n in "uU" and re.match(r"[0-9a-fA-F]{4}", body[i + 2:i + 6]):
                width = 8 if n == "U" and quote == "C" else 4
                out.append(chr(int(body[i + 2:i + 2 + width], 16)))
                i += 2 + width
                continue
            if n == "x" and re.match(r"[0-9a-fA-F]{2}", body[i + 2:i + 4]):
                out.append(chr(int(body[i + 2:i + 4], 16)))
                i += 4
                continue
            if n == "\n":
                i += 2
                continue
            out.append(CPP_ESCAPES.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def past_comment(source, i):
    """Where a // or /* */ comment that starts at i ends (a line comment before its line's end);
    i itself when none starts there. Both languages write comments alike."""
    if source.startswith("//", i):
        j = source.find("\n", i)
        return len(source) if j < 0 else j
    if source.startswith("/*", i):
        j = source.find("*/", i + 2)
        return len(source) if j < 0 else j + 2
    return i


def cpp_literals(source):
    """(line, text) of each string literal of a C++ source, adjacent ones joined."""
    found = []
    i, line, n = 0, 1, len(source)
    last_end = None  # where the previous literal ended, to join "a" "b"
    while i < n:
        c = source[i]
        past = past_comment(source, i)
        if past > i:
            line += source.count("\n", i, past)
            i = past
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]{0,16})\(', source[i:i + 24])
        if raw and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            start = i + raw.end()
            j = source.find(close, start)
            text, end = source[start:j], j + len(close)
        elif c == '"' or (c in "uUL" and re.match(r'(?:u8|u|U|L)"', source[i:i + 3])
                          and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_"))):
            start = source.index('"', i) + 1
            j = start
            while source[j] != '"':
                j += 2 if source[j] == "\\" else 1
            text, end = unescape(source[start:j], "C"), j + 1
        elif c == "'":
            # A character literal, or a digit separator (1'000).
            if i > 0 and source[i - 1].isalnum() and not re.match(r"(?:u8|u|U|L)$", source[i - 1:i]):
                i += 1
                continue
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            line += source.count("\n", i, j)
            i = j + 1
            continue
        else:
            if c == "\n":
                line += 1
            i += 1
            continue
        if re.search(r"setObjectName\(\s*(?:QStringLiteral\(\s*)?$", source[max(0, i - 60):i]):
            line += source.count("\n", i, end)  # a Qt object's name, no user's text
            i = last_end = end
            continue
        if last_end is not None and source[last_end:i].strip() == "" and found:
            found[-1] = (found[-1][0], found[-1][1] + text)
        else:
            found.append((line, text))
        line += source.count("\n", i, end)
        i = last_end = end
    return found


REGEX_AFTER = set("(,=:[!&|?{};+-*%<>~^") | {""}
REGEX_KEYWORDS = {"return", "typeof", "case", "do", "else", "in", "of", "new", "delete", "void", "throw"}


def js_literals(source):
    """(line, text) of each string and template literal without interpolation of a JS source."""
    found = []
    i, line, n = 0, 1, len(source)
    prev = ""  # the last significant token, to tell a regex literal from a division
    while i < n:
        c = source[i]
        past = past_comment(source, i)
        if past > i:
            line += source.count("\n", i, past)
            i = past
            continue
        if c in "'\"`":
            j, parts, interpolated = i + 1, [], False
            depth = 0
            while j < n and source[j] != c:
                if source[j] == "\\":
                    j += 2
                    continue
                if c == "`" and source.startswith("${", j):
                    interpolated = True
                    depth, j = 1, j + 2
                    while j < n and depth:  # a nested template is not looked into
                        depth += {"{": 1, "}": -1}.get(source[j], 0)
                        j += 1
                    continue
                j += 1
            body = source[i + 1:j]
            if not interpolated:
                found.append((line, unescape(body, c)))
            line += source.count("\n", i, j)
            i, prev = j + 1, "literal"
            continue
        if c == "/" and (prev in REGEX_AFTER or prev in REGEX_KEYWORDS):
            j, in_class = i + 1, False
            while j < n and source[j] != "\n" and (in_class or source[j] != "/"):
                if source[j] == "\\":
                    j += 1
                elif source[j] == "[":
                    in_class = True
                elif source[j] == "]":
                    in_class = False
                j += 1
            i, prev = j + 1, "literal"
            continue
        if c == "\n":
            line += 1
        if c.isspace():
            i += 1
            continue
        word = re.match(r"[\w$]+", source[i:])
        if word:
            prev = word.group(0)
            i += word.end()
            continue
        prev = c
        i += 1
    return found


def texts_in(folders, suffixes, reader, root, files=None, skipped=()):
    """Each user text of the folders' files: {text: [(path, line)]}; files gets each file read."""
    texts = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if not path.is_file() or not path.name.endswith(suffixes):
                continue
            shown = path.relative_to(root) if path.is_relative_to(root) else path
            if str(shown) in skipped:
                continue
            if files is not None:
                files.add(str(shown))
            for line, text in reader(path.read_text(encoding="utf-8")):
                if is_user_text(text):
                    texts.setdefault(comparable(text), []).append((str(shown), line))
    return texts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2])
    parser.add_argument("--cpp", nargs="+", help="the C++ front end's folders")
    parser.add_argument("--logic", nargs="+", help="the logic's folders")
    parser.add_argument("--js", nargs="+", help="the page's folders")
    parser.add_argument("--list", action="store_true", help="list every user text found, by side")
    args = parser.parse_args()
    root = pathlib.Path(args.root).resolve()
    sides = {"C++ front end": args.cpp or [root / f for f in CPP_FOLDERS],
             "logic": args.logic or [root / f for f in LOGIC_FOLDERS],
             "page": args.js or [root / f for f in JS_FOLDERS]}
    missing = [str(f) for folders in sides.values() for f in folders if not pathlib.Path(f).is_dir()]
    if missing:
        print("no such folder: " + ", ".join(missing), file=sys.stderr)
        return 2
    skipped = () if args.cpp or args.js else PENDING
    cpp = texts_in(sides["C++ front end"], CPP_SUFFIXES, cpp_literals, root, skipped=skipped)
    logic = texts_in(sides["logic"], CPP_SUFFIXES, cpp_literals, root)
    read = set()
    js = texts_in(sides["page"], JS_SUFFIXES, js_literals, root, read, skipped)
    for path in skipped:
        print(f"{path} left out: {PENDING[path]}")
    if args.list:
        for side, texts in (("C++", cpp), ("logic", logic), ("JS", js)):
            for text, places in sorted(texts.items()):
                print(f"{side}\t{text!r}\t" + ", ".join(f"{p}:{l}" for p, l in places))
        return 0
    used = set()
    page = {}
    for text, places in js.items():
        kept = [(p, l) for p, l in places if (text, p) not in ALLOWED]
        used.update((text, p) for p, l in places if (text, p) in ALLOWED and (text in cpp or text in logic))
        if kept:
            page[text] = kept
    failures = 0
    for text in sorted(page.keys() & (cpp.keys() | logic.keys())):
        failures += 1
        if text in cpp:
            print(f"{text!r} is written in both front ends:")
        else:
            print(f"{text!r} is written in the page, and in the logic that the page can take it from:")
        for path, line in cpp.get(text, []) + logic.get(text, []) + page[text]:
            print(f"  {path}:{line}")
    for text, path in sorted(k for k in ALLOWED.keys() - used if k[1] in read):
        failures += 1
        print(f"{text!r} of {path} is allowed but has no twin there any more: take it off ALLOWED")
    if failures:
        print(f"{failures} fault(s): a text a user sees belongs in the logic's vocabulary (app/logic, "
              "print/logic, layout), which the windows and, through the bindings, the page take it from.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
