"""The catalogues in translations/: in step with the texts in the sources,
every text translated with the source's placeholders, plural forms and Alt
letters, no Alt letter twice on a page, and lrelease content with them.

Run with python3; Qt's lupdate and lrelease (qt6-l10n-tools) must be there."""

import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent
QT_TOOLS = Path("/usr/lib/qt6/bin")
CATALOGUES = sorted((ROOT / "translations").glob("tolmerith_*.ts"))
FAULTY = HERE / "faulty" / "tolmerith_de.ts"

# How scripts/update-catalogues runs lupdate: a catalogue it would change is
# out of step with the sources.
LUPDATE_OPTIONS = ["-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h,ui",
                   "-tr-function-alias", "QT_TRANSLATE_NOOP+=TextToTranslate", "src", "tools/artwork"]

# Where the program shows the window's buttons other than its description
# says: (page, caption in the description, caption shown or None if hidden).
PAGE_CHANGES = [
    ("welcome", "&Back", None),  # there is no page before it
    ("finish", "&Next", "&Close"),  # the last page's Next ends the program
]

# Texts a language keeps exactly as the source: (language, context, source).
KEPT_AS_SOURCE = [
    ("ru", "Unit1", "Движа глюка, аднака!!!"),
    ("ru", "Unit1", "Ботва, однако!"),
]
PRODUCT_NAMES = ["Brisvane", "Tolmerith"]

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


@dataclass
class Message:
    numerus: bool
    forms: list  # one text, or one per plural form
    state: str  # the translation's type attribute: "" once finished


@dataclass
class Catalogue:
    name: str  # the language as the file is named: "de", "pt_BR"
    language: str  # the language the file declares: "de_DE", "pt_BR"
    messages: dict  # (context, source) -> Message


def read_catalogue(path):
    root = ET.parse(path).getroot()
    messages = {}
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            forms = [form.text or "" for form in translation.iter("numerusform")] if numerus \
                else [translation.text or ""]
            messages[(context_name, message.findtext("source"))] = Message(numerus, forms,
                                                                           translation.get("type", ""))
    name = path.stem.removeprefix("tolmerith_")
    return Catalogue(name, root.get("language", ""), messages)


def lupdated(paths, folder):
    """Each catalogue as update-catalogues would leave it, made on a copy."""
    copies = []
    for index, path in enumerate(paths):
        copy = Path(folder) / str(index) / path.name
        copy.parent.mkdir()
        shutil.copy(path, copy)
        copies.append(copy)
    subprocess.run([str(QT_TOOLS / "lupdate"), *LUPDATE_OPTIONS, "-ts", *map(str, copies)],
                   cwd=ROOT, check=True, capture_output=True)
    return {path: read_catalogue(copy) for path, copy in zip(paths, copies)}


def described(key):
    context, source = key
    return f"{context} {source!r}"


def sync_problems(catalogue, updated):
    problems = [f"{described(key)}: missing" for key in updated.messages.keys() - catalogue.messages.keys()]
    problems += [f"{described(key)}: no longer in the sources"
                 for key in catalogue.messages.keys() - updated.messages.keys()]
    if not catalogue.language.startswith(catalogue.name):
        problems.append(f"declares language {catalogue.language!r}")
    return problems


def alt_markers(text):
    return re.findall(r"&(.)", text.replace("&&", ""))


def translation_problems(catalogue, updated):
    problems = []
    for key, message in catalogue.messages.items():
        source = key[1]
        if message.state:
            problems.append(f"{described(key)}: {message.state}")
        if any(not form.strip() for form in message.forms):
            problems.append(f"{described(key)}: empty")
        expected = updated.messages.get(key)
        if message.numerus and expected and len(message.forms) != len(expected.forms):
            problems.append(f"{described(key)}: {len(message.forms)} plural forms, the language has "
                            f"{len(expected.forms)}")
        for form in message.forms:
            if set(PLACEHOLDER.findall(form)) != set(PLACEHOLDER.findall(source)):
                problems.append(f"{described(key)}: placeholders of {form!r}")
            if len(alt_markers(form)) != len(alt_markers(source)):
                problems.append(f"{described(key)}: Alt letters of {form!r}")
    return problems


def shown_pages():
    """The captions each page of the window shows, from its description."""
    form = ET.parse(ROOT / "src" / "Unit1.ui").getroot()
    notebook = form.find(".//widget[@name='Notebook1']")

    def captions(widget, leave_out=None):
        found = []
        for child in widget.findall("widget"):
            if child is leave_out:
                continue
            if child.get("class") == "QPushButton":
                found.append(child.findtext("property[@name='text']/string"))
            found += captions(child)
        return found

    everywhere = captions(form.find("widget"), leave_out=notebook)
    pages = {page.get("name"): captions(page) + everywhere for page in notebook.findall("widget")}
    for page, described_caption, shown in PAGE_CHANGES:
        pages[page] = [caption for caption in pages[page] if caption != described_caption]
        if shown:
            pages[page].append(shown)
    return pages


def mnemonic_problems(catalogue, pages):
    problems = []
    for page, captions in pages.items():
        letters = {}
        for source in captions:
            message = catalogue.messages.get(("TForm1", source))
            markers = alt_markers(message.forms[0]) if message else []
            if markers:
                letters.setdefault(markers[0].casefold(), []).append(message.forms[0])
        problems += [f"page {page}: Alt+{letter} on {' and '.join(shared)}"
                     for letter, shared in letters.items() if len(shared) > 1]
    return problems


def without_alt_letter(caption):
    # "次へ(&N)" as well as "&Weiter".
    return re.sub(r"\(&.\)$", "", caption).replace("&", "")


def wording_problems(catalogue):
    """What the translations must say as the program and its pictures do."""
    problems = []
    messages = catalogue.messages
    for language, context, source in KEPT_AS_SOURCE:
        kept = messages.get((context, source))
        if language == catalogue.name and kept and kept.forms != [source]:
            problems.append(f"{described((context, source))}: must stay as it is")
    for key, message in messages.items():
        for form in message.forms:
            problems += [f"{described(key)}: {name} is missing"
                         for name in PRODUCT_NAMES if name in key[1] and name not in form]
    # A text that sends the user to Next names the button as it is shown.
    next_key = ("TForm1", "&Next")
    shown = without_alt_letter(messages[next_key].forms[0]) if next_key in messages else None
    for key, message in messages.items():
        if shown and key != next_key and re.search(r"\bNext\b", key[1]):
            problems += [f"{described(key)}: does not name {shown!r}" for form in message.forms
                         if shown not in form]
    # A picture's description quotes the words drawn in it.
    for (context, source), words in messages.items():
        if context != "Artwork":
            continue
        for key, message in messages.items():
            if key[0] == "TForm1" and source in key[1] and words.forms[0] not in message.forms[0]:
                problems.append(f"{described(key)}: does not quote {words.forms[0]!r}")
    return problems


def lrelease_problems(path, folder):
    run = subprocess.run([str(QT_TOOLS / "lrelease"), str(path), "-qm", str(Path(folder) / "check.qm")],
                         capture_output=True, text=True)
    expected = re.compile(r"Updating '.*'\.\.\.|\s*Generated \d+ translation\(s\) "
                          r"\(\d+ finished and 0 unfinished\)|")
    report = (run.stdout + run.stderr).splitlines()
    problems = [line for line in report if not expected.fullmatch(line)]
    if run.returncode:
        problems.append(f"lrelease ended with {run.returncode}")
    return problems


class CatalogueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.updated = lupdated(CATALOGUES + [FAULTY], cls.folder.name)
        cls.pages = shown_pages()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def problems(self, path):
        catalogue = read_catalogue(path)
        updated = self.updated[path]
        return {
            "sync": sync_problems(catalogue, updated),
            "translation": translation_problems(catalogue, updated),
            "mnemonics": mnemonic_problems(catalogue, self.pages),
            "wording": wording_problems(catalogue),
            "lrelease": lrelease_problems(path, self.folder.name),
        }

    def test_every_language_has_a_catalogue(self):
        self.assertEqual([catalogue.stem.removeprefix("tolmerith_") for catalogue in CATALOGUES],
                         sorted(["ar", "de", "es", "fa", "fr", "he", "it", "ja", "nl", "pl", "pt_BR", "ru", "tr", "uk",
                                 "zh_CN"]))

    def test_pages_as_shown(self):
        self.assertEqual(self.pages, {
            "welcome": ["&Exit", "&Next"],
            "addFiles": ["&Add files", "&Remove files", "&Clear list", "&Exit", "&Back", "&Next"],
            "process": ["&Exit", "&Back", "&Next"],
            "finish": ["&Exit", "&Back", "&Close"],
        })

    def test_catalogues(self):
        for path in CATALOGUES:
            for check, problems in self.problems(path).items():
                with self.subTest(catalogue=path.name, check=check):
                    self.assertEqual(problems, [])

    def test_faults_are_caught(self):
        # Each fault put into the fixture, and the check that reports it in what words.
        faults = [
            ("sync", "TForm1 '&Next': missing"),
            ("sync", "Unit1 'Please add the files to erase.': no longer in the sources"),
            ("translation", "TForm1 '&Clear list': unfinished"),
            ("translation", "Messages \"Don't show this again during this run\": empty"),
            ("translation", "Unit1 '%n files were not erased:': 1 plural forms, the language has 2"),
            ("translation", "Unit1 '%n files were not erased:': placeholders of 'Dateien nicht gelöscht:'"),
            ("translation", "HandedOver '\"%1\" was left out: it could not be read.': placeholders of"),
            ("translation", "TForm1 '&Remove files': Alt letters of 'Entfernen'"),
            ("lrelease", "(11 finished and 1 unfinished)"),
            ("mnemonics", "page addFiles: Alt+b on Datei &beifügen and &Beenden"),
            ("wording", "Artwork 'Thank you for using Brisvane.': Brisvane is missing"),
            ("wording", "TForm1 \"The maker's banner: an emblem of a page coming out as strips, beside the name "
                        "Tolmerith and the slogan Files gone for good.\": does not quote 'Dateien für immer weg.'"),
        ]
        found = self.problems(FAULTY)
        for check, fault in faults:
            with self.subTest(fault=fault):
                self.assertTrue(any(fault in problem for problem in found[check]), found[check])


if __name__ == "__main__":
    unittest.main()
