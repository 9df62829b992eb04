import glob
import os
import re
import tempfile
import unittest

import ts2win

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def catalogue(language, messages):
    return f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}">\n' \
           f"{messages}</TS>\n"


def context(name, *messages):
    return f"<context><name>{name}</name>{''.join(messages)}</context>\n"


def message(source, translation, kind="", comment=""):
    kind = f' type="{kind}"' if kind else ""
    comment = f"<comment>{comment}</comment>" if comment else ""
    return f"<message><source>{source}</source>{comment}<translation{kind}>{translation}</translation></message>"


def counted(source, *forms, kind=""):
    kind = f' type="{kind}"' if kind else ""
    body = "".join(f"<numerusform>{form}</numerusform>" for form in forms)
    return f'<message numerus="yes"><source>{source}</source><translation{kind}>{body}</translation></message>'


class Catalogues(unittest.TestCase):
    def read(self, name, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, f"tolmerith_{name}.ts")
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
            return ts2win.read_catalogue(path)

    def test_only_finished_translations_are_carried_in_byte_order(self):
        name, rule, messages = self.read("de", catalogue("de_DE", context(
            "Unit1",
            message("Zebra", "Zebra (de)"),
            message("Älter", "Älter (de)"),
            message("Open", "Öffnen (Verb)", comment="verb"),
            message("Open", "Offen"),
            message("Later", "", kind="unfinished"),
            message("Gone", "Weg", kind="vanished"),
            message("Draft", "Entwurf", kind="unfinished"),
        ) + context("Look", message("Name", "Name (de)"))))
        self.assertEqual((name, rule), ("de", "English"))
        self.assertEqual([(c, s, d, f[0]) for c, s, d, f in messages], [
            ("Look", "Name", "", "Name (de)"),
            ("Unit1", "Open", "", "Offen"),
            ("Unit1", "Open", "verb", "Öffnen (Verb)"),
            ("Unit1", "Zebra", "", "Zebra (de)"),
            ("Unit1", "Älter", "", "Älter (de)"),
        ])

    def test_each_language_gets_the_rule_lrelease_uses_and_its_form_count(self):
        for name, rule, forms in [("de", "English", 2), ("nl", "English", 2), ("fr", "French", 2),
                                  ("pt_BR", "French", 2), ("ja", "One", 1), ("zh_CN", "One", 1), ("tr", "One", 1),
                                  ("ru", "Russian", 3), ("uk", "Russian", 3), ("pl", "Polish", 3),
                                  ("ar", "Arabic", 6), ("he", "English", 2), ("fa", "One", 1)]:
            with self.subTest(name):
                texts = [f"{index} f" for index in range(forms)]
                got = self.read(name, catalogue(name, context("Unit1", counted("%n files", *texts))))
                self.assertEqual(got[1], rule)
                self.assertEqual(got[2][0][3], texts)

    def test_a_language_without_a_rule_or_a_wrong_form_count_stops_the_build(self):
        for name, text, says in [
            ("sv", catalogue("sv", ""), "no plural rule"),
            ("pt", catalogue("pt_PT", ""), "no plural rule"),
            ("ru", catalogue("ru", context("Unit1", counted("%n files", "a", "b"))), "2 plural forms"),
            ("ja", catalogue("ja", context("Unit1", counted("%n files", "", "", kind="unfinished"))),
             "2 plural forms"),
            ("de", catalogue("de", context("Unit1", message("A", "1"), message("A", "2"))), "translated twice"),
        ]:
            with self.subTest(name), self.assertRaisesRegex(ts2win.CatalogueError, says):
                self.read(name, text)

    def test_the_shipped_catalogues_become_one_table_in_name_order(self):
        files = sorted(glob.glob(os.path.join(ROOT, "translations", "tolmerith_*.ts")))
        self.assertTrue(files)
        with tempfile.TemporaryDirectory() as folder:
            header = os.path.join(folder, "Catalogues.h")
            self.assertEqual(ts2win.main(["--header", header, *reversed(files)]), 0)
            with open(header, encoding="utf-8") as text:
                table = re.search(r"std::array<Catalogue, (\d+)> catalogues\{\{\n(.*?)\}\};", text.read(), re.S)
        names = [os.path.basename(path)[len("tolmerith_"):-3] for path in files]
        self.assertEqual(int(table.group(1)), len(files))
        self.assertEqual(re.findall(r'\{"(\w+)", PluralRule::', table.group(2)), sorted(names))


if __name__ == "__main__":
    unittest.main()
