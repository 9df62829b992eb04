"""The README and the pages in docs/: every relative link and picture points
at a file that exists, every #anchor at a heading of its page, and every page
in docs/ is linked from the README.

Run with python3."""

import re
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^```.*?^```", re.MULTILINE | re.DOTALL)
INLINE_CODE = re.compile(r"`[^`\n]*`")
HEADING = re.compile(r"^#{1,6}\s+(.+?)\s*#*\s*$", re.MULTILINE)


def prose(text):
    """The text with its code blocks and inline code taken out, where a
    bracket or parenthesis is no link."""
    return INLINE_CODE.sub("", FENCE.sub("", text))


def anchor_of(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped,
    spaces made hyphens."""
    text = heading.replace("`", "").lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    return {anchor_of(h) for h in HEADING.findall(prose(path.read_text(encoding="utf-8")))}


def broken_links(page):
    """Each link of the page that does not resolve, with why."""
    faults = []
    for target in LINK.findall(prose(page.read_text(encoding="utf-8"))):
        if re.match(r"[a-z]+:", target):
            continue  # an address on the network, not checked here
        name, _, anchor = target.partition("#")
        linked = (page.parent / name).resolve() if name else page
        if not linked.exists():
            faults.append(f"{page.name}: {target}: no such file")
        elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
            faults.append(f"{page.name}: {target}: no heading with that anchor")
    return faults


def pages(root):
    return [root / "README.md", *sorted((root / "docs").glob("*.md"))]


class DocumentationLinks(unittest.TestCase):
    def test_every_link_resolves(self):
        faults = [fault for page in pages(ROOT) for fault in broken_links(page)]
        self.assertEqual(faults, [])

    def test_every_page_is_linked_from_the_readme(self):
        readme = prose((ROOT / "README.md").read_text(encoding="utf-8"))
        linked = {(ROOT / target.partition("#")[0]).resolve() for target in LINK.findall(readme)}
        unlinked = [page.name for page in pages(ROOT)[1:] if page.resolve() not in linked]
        self.assertEqual(unlinked, [])

    def test_anchors_are_read_as_github_makes_them(self):
        cases = [
            ("Explorer's menu and Send to", "explorers-menu-and-send-to"),
            ("The window under Wine", "the-window-under-wine"),
            ("Adding a language, updating a catalogue", "adding-a-language-updating-a-catalogue"),
            ("`scripts/test` and its suites", "scriptstest-and-its-suites"),
        ]
        for heading, expected in cases:
            with self.subTest(heading=heading):
                self.assertEqual(anchor_of(heading), expected)

    def test_faults_are_found(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            (root / "docs").mkdir()
            (root / "docs" / "page.md").write_text("# A page\n\n## Its part\n")
            (root / "docs" / "shown.png").write_bytes(b"")
            cases = [
                ("[page](docs/page.md#its-part) ![shown](docs/shown.png)", []),
                ("[gone](docs/gone.md)", ["README.md: docs/gone.md: no such file"]),
                ("![gone](docs/gone.png)", ["README.md: docs/gone.png: no such file"]),
                ("[part](docs/page.md#no-part)", ["README.md: docs/page.md#no-part: no heading with that anchor"]),
                ("[here](#nowhere)", ["README.md: #nowhere: no heading with that anchor"]),
                ("`[code](docs/gone.md)` and [web](https://example.invalid/x.md)", []),
                ("```\n[code](docs/gone.md)\n```", []),
            ]
            for text, expected in cases:
                with self.subTest(text=text):
                    (root / "README.md").write_text("# Read me\n\n" + text + "\n")
                    self.assertEqual(broken_links(root / "README.md"), expected)


if __name__ == "__main__":
    unittest.main()
