#!/usr/bin/env python3
"""shared_texts.py finds a text written in both front ends, and only such a text.

Each case is a small tree: a C++ window file, a logic file and a page's module;
the check runs over it and must name exactly the texts given, with both places.
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("shared_texts.py")

# (what the case shows, window.cpp, logic.cpp, page.mjs, the texts named)
CASES = [
    ("a text in both", 'label->setText(QStringLiteral("Le même texte"));', "",
     'label.textContent = "Le même texte";', ["Le même texte"]),
    ("a text in one only", 'label->setText(QStringLiteral("Texte du bureau"));', "",
     'label.textContent = "Texte de la page";', []),
    ("the access key's mark", 'box.addButton(QStringLiteral("&Oui"), role);', "",
     'buttons([["Oui", "yes"]]);', ["Oui"]),
    ("a two-letter word", 'addButton(QStringLiteral("OK"), role);', "", "const ok = 'OK';", ["OK"]),
    ("tr, u8 and a template without interpolation", 'tr("Règle du jeu"); auto t = u8"Élèves :";', "",
     "const a = `Règle du jeu`, b = 'Élèves :';", ["Règle du jeu", "Élèves :"]),
    ("adjacent literals joined", 'QString t = "Une phrase " "en deux";', "", 'const t = "Une phrase en deux";',
     ["Une phrase en deux"]),
    ("a raw string", 'auto t = R"(Texte brut)";', "", "const t = 'Texte brut';", ["Texte brut"]),
    ("escapes read", 'auto t = "Ligne\\u00a0insécable";', "", 'const t = "Ligne\\xa0insécable";',
     ["Ligne\u00a0insécable"]),
    ("a text the logic holds", "", 'constexpr std::string_view kName = "Grille chiffrée";',
     'grid.setAttribute("aria-label", "Grille chiffrée");', ["Grille chiffrée"]),
    ("comments are no text", '// Le même texte\n/* Annuler */ int x = 0;', "",
     "// Le même texte\n/* Annuler */ const x = 0;", []),
    ("an interpolated template is no literal", 'auto t = QStringLiteral("Page 1 sur 2");', "",
     "const t = `Page ${n} sur ${of}`;", []),
    ("a Qt object's name is no text", 'b->setObjectName(QStringLiteral("Fermer"));', "",
     'const name = "Fermer";', []),
    ("identifiers, files, selectors and CSS are no text",
     'load("pictures/Carre.svg"); find("button, [role=gridcell]"); css("color: red; width: 2px"); id("okButton");',
     "", 'load("pictures/Carre.svg"); find("button, [role=gridcell]"); css("color: red; width: 2px"); id("okButton");',
     []),
    ("a regular expression is no text", "", "", 'const t = x.replace(/"Annuler"/g, ""); const u = "Annuler";',
     []),
]


def run(tree):
    folders = {side: tree / side for side in ("window", "logic", "site")}
    return subprocess.run([sys.executable, CHECK, str(tree), "--cpp", str(folders["window"]),
                           "--logic", str(folders["logic"]), "--js", str(folders["site"])],
                          capture_output=True, text=True)


class SharedTexts(unittest.TestCase):
    def test_cases(self):
        for what, window, logic, page, named in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                tree = pathlib.Path(tmp)
                for side, name, text in (("window", "window.cpp", window), ("logic", "logic.cpp", logic),
                                         ("site", "page.mjs", page)):
                    (tree / side).mkdir()
                    (tree / side / name).write_text(text + "\n", encoding="utf-8")
                result = run(tree)
                said = [line for line in result.stdout.splitlines() if not line.startswith(" ")]
                found = [line.split(" is written", 1)[0] for line in said if " is written" in line]
                self.assertEqual(found, [repr(t) for t in sorted(named)], result.stdout + result.stderr)
                self.assertEqual(result.returncode, 1 if named else 0, result.stdout + result.stderr)
                if named:
                    twin = "logic/logic.cpp:1" if logic else "window/window.cpp:1"
                    self.assertIn(f"  {twin}\n", result.stdout)
                    self.assertIn("  site/page.mjs:1\n", result.stdout)


if __name__ == "__main__":
    unittest.main()
