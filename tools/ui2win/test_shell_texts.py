import contextlib
import io
import os
import re
import tempfile
import unittest

import msi_shortcuts
import shell_texts
import ts2win
from test_ts2win import catalogue, context, message

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
HEADER = os.path.join(ROOT, "src", "windows", "ShellTexts.h")


def definition(name, text_id, source):
    return f'inline constexpr ShellText {name}{{{text_id}, platform::TextToTranslate("Shell", "{source}")}};\n'


class ShellTexts(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return path

    def generate(self, header, catalogues):
        """The string tables written, as {(primary, sublanguage): {id: text}}."""
        paths = [self.write(f"tolmerith_{name}.ts", text) for name, text in catalogues.items()]
        rc, wxi = os.path.join(self.folder.name, "out.rc"), os.path.join(self.folder.name, "out.wxi")
        self.assertEqual(shell_texts.main(["--header", self.write("ShellTexts.h", header), "--rc", rc,
                                           "--wxi", wxi, *paths]), 0)
        with open(rc, encoding="utf-8") as text:
            tables = re.findall(r"STRINGTABLE\nLANGUAGE 0x(\w\w), 0x(\w\w)\nBEGIN\n(.*?)END", text.read(), re.S)
        return {(int(primary, 16), int(sub, 16)): dict(
            (int(text_id), literal) for text_id, literal in re.findall(r'  (\d+), (L".*")\n', body))
            for primary, sub, body in tables}

    def test_the_shipped_header_names_each_text_once(self):
        texts = shell_texts.read_shell_texts(HEADER)
        self.assertEqual(texts[0], ("explorerVerb", 101, "Shell", "Erase with Tolmerith"))
        self.assertEqual({name for name, _, _, _ in texts},
                         {"explorerVerb", "startMenuTip", "sendToName", "sendToTip"})

    def test_each_catalogue_gets_a_table_in_its_language_with_english_where_unfinished(self):
        header = definition("verb", 101, "Erase") + definition("tip", 102, "Choose")
        tables = self.generate(header, {
            "de": catalogue("de", context("Shell", message("Erase", "Löschen"),
                                          message("Choose", "", kind="unfinished"))),
            "pt_BR": catalogue("pt_BR", context("Shell", message("Erase", 'Apagar "já"'))),
            "zh_CN": catalogue("zh_CN", context("Shell", message("Erase", "擦除 😀"))),
            "ja": catalogue("ja", context("Other", message("Erase", "別の"))),
        })
        self.assertEqual(tables, {
            (0x09, 0x01): {101: 'L"Erase"', 102: 'L"Choose"'},
            (0x07, 0x00): {101: 'L"L\\x00f6schen"', 102: 'L"Choose"'},
            (0x16, 0x01): {101: 'L"Apagar ""j\\x00e1"""', 102: 'L"Choose"'},
            (0x04, 0x02): {101: 'L"\\x64e6\\x9664 \\xd83d\\xde00"', 102: 'L"Choose"'},
            (0x04, 0x04): {101: 'L"\\x64e6\\x9664 \\xd83d\\xde00"', 102: 'L"Choose"'},
            (0x11, 0x00): {101: 'L"Erase"', 102: 'L"Choose"'},
        })

    def test_traditional_chinese_serves_hong_kong_and_macau_too(self):
        tables = self.generate(definition("verb", 101, "Erase"), {
            "zh_TW": catalogue("zh_TW", context("Shell", message("Erase", "抹除")))})
        self.assertEqual({key: table[101] for key, table in tables.items()}, {
            (0x09, 0x01): 'L"Erase"', (0x04, 0x01): 'L"\\x62b9\\x9664"', (0x04, 0x03): 'L"\\x62b9\\x9664"',
            (0x04, 0x05): 'L"\\x62b9\\x9664"'})

    def test_the_installer_gets_each_id_and_english_text(self):
        self.generate(definition("verb", 101, "Erase with it"), {})
        with open(os.path.join(self.folder.name, "out.wxi"), encoding="utf-8") as text:
            self.assertEqual(re.findall(r"<\?define (.*?) \?>", text.read()), ["verbId = 101", "verb = Erase with it"])

    def test_every_language_with_a_plural_rule_has_a_windows_language(self):
        for name in ts2win.RULES:
            with self.subTest(name):
                self.assertIn(shell_texts.language_of(name)[0], shell_texts.LANGUAGES.values())

    def test_a_header_or_catalogue_it_cannot_place_stops_the_build(self):
        split = 'inline constexpr ShellText verb{101,\n    platform::TextToTranslate("Shell", "Erase")};\n'
        for what, header, name, says in [
            ("split definition", split, "de", "one line"),
            ("id twice", definition("a", 101, "A") + definition("b", 101, "B"), "de", "id is given twice"),
            ("no text", "#pragma once\n", "de", "no text"),
            ("unknown territory", definition("a", 101, "A"), "de_CH", "no Windows language id"),
        ]:
            with self.subTest(what):
                path = self.write(f"tolmerith_{name}.ts", catalogue(name, ""))
                out = os.path.join(self.folder.name, "out")
                with contextlib.redirect_stderr(io.StringIO()) as said:
                    status = shell_texts.main(["--header", self.write("ShellTexts.h", header), "--rc", out,
                                               "--wxi", out, path])
                self.assertEqual(status, 1)
                self.assertIn(says, said.getvalue())


class Shortcuts(unittest.TestCase):
    TEXTS = [("name", 103, "Shell", "N"), ("tip", 104, "Shell", "T")]

    def test_each_shortcut_names_the_program_s_texts(self):
        self.assertEqual(msi_shortcuts.queries(self.TEXTS, "tolmerith.exe", ["Start::tip", "Send:name:tip"]), [
            "UPDATE `Shortcut` SET `DescriptionResourceDLL` = '[#tolmerith.exe]', `DescriptionResourceId` = 104 "
            "WHERE `Shortcut` = 'Start'",
            "UPDATE `Shortcut` SET `DisplayResourceDLL` = '[#tolmerith.exe]', `DisplayResourceId` = 103, "
            "`DescriptionResourceDLL` = '[#tolmerith.exe]', `DescriptionResourceId` = 104 WHERE `Shortcut` = 'Send'",
        ])

    def test_a_shortcut_naming_no_known_text_stops_the_build(self):
        for shortcut, says in [("Send:other:", "no text other"), ("Send::", "names no text"),
                               ("Send:name", "not KEY:NAME:TIP")]:
            with self.subTest(shortcut), self.assertRaisesRegex(shell_texts.ShellTextError, says):
                msi_shortcuts.queries(self.TEXTS, "tolmerith.exe", [shortcut])


if __name__ == "__main__":
    unittest.main()
