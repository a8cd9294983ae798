#!/usr/bin/env python3
"""The game's command line: values it must refuse at start (exit 2, one line saying why), values it
must take, and content with a typo, which must stop the start the same way. Arguments: the game
program and the content folder."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop(1)
CONTENT = sys.argv.pop(1)


def run(*options, content=CONTENT, scene="EngineDemo", env=None):
    """Runs the game headless on a fresh data folder for at most one frame of the first scene."""
    with tempfile.TemporaryDirectory() as data:
        args = [GAME, "--headless", "--seed", "1", "--data-dir", data, "--content", content,
                "--scene", scene]
        if "--frames" not in options:
            args += ["--frames", "1"]
        done = subprocess.run(args + list(options), capture_output=True, text=True, timeout=120,
                              env=None if env is None else {**os.environ, **env})
        return done.returncode, done.stderr


class CommandLine(unittest.TestCase):
    def test_bad_values_are_refused_at_start_with_one_line(self):
        cases = [
            (["--frames", ""], "--frames: expected a whole number"),
            (["--frames", "-1"], "--frames: expected a whole number"),
            (["--frames", "12x"], "--frames: expected a whole number"),
            (["--backend", "http://"], "no host"),
            (["--backend", "https:///path"], "no host"),
            (["--backend", "http://127.0.0.1:99999"], "from 1 to 65535"),
            (["--backend", "http://127.0.0.1:0"], "from 1 to 65535"),
            (["--backend", "http://127.0.0.1:"], "from 1 to 65535"),
            (["--backend", "http://127.0.0.1:80x"], "from 1 to 65535"),
            (["--backend", "http://[::1"], "unclosed ["),
            (["--backend", "ftp://127.0.0.1"], "expected an http:// or https:// URL"),
            (["--backend", "127.0.0.1:8080"], "expected an http:// or https:// URL"),
            (["--backend", ""], "expected an http:// or https:// URL"),
            (["--screen", "2340"], "--screen: expected WIDTHxHEIGHT"),
            (["--screen", "2340x"], "--screen height: expected a whole number"),
            (["--screen", "10x1080"], "--screen width: expected a whole number"),
            (["--account", ""], "--account: \"\" must be 1 to 59"),
            (["--account", "two words"], "must be 1 to 59 letters"),
            (["--account", "x" * 60], "must be 1 to 59 letters"),
        ]
        for options, reason in cases:
            with self.subTest(options=options):
                code, err = run(*options)
                self.assertEqual(code, 2, err)
                lines = err.strip().splitlines()
                self.assertEqual(len(lines), 1, err)
                self.assertIn(reason, lines[0])

    def test_good_values_start_the_game(self):
        # No back end listens there; the demo never calls it, so only the check at start is tried.
        cases = [
            ["--backend", "HTTP://127.0.0.1:9"],  # schemes are case-insensitive
            ["--backend", "Https://example.invalid/api"],
            ["--backend", "http://[::1]:65535"],
            ["--frames", "0"],
            ["--screen", "2340x1080"],
            ["--account", "cloud.test-1_" + "x" * 46],  # 59 characters
        ]
        for options in cases:
            with self.subTest(options=options):
                code, err = run(*options)
                self.assertEqual(code, 0, err)


class StartUp(unittest.TestCase):
    def test_a_headless_start_opens_no_sdl_library(self):
        # SDL, its font, picture and sound libraries and everything they bring are opened on first use:
        # a headless run to the main menu's first frame, or through the title, draws and plays nothing.
        for scene, frames in [("Main", "1"), ("Boot", "240")]:
            with self.subTest(scene=scene):
                code, err = run("--frames", frames, scene=scene, env={"LD_DEBUG": "files"})
                self.assertEqual(code, 0, err[-2000:])
                opened = sorted(set(re.findall(r"file=(\S+) \[", err)))
                self.assertTrue(any("libstdc++" in name for name in opened), opened)
                self.assertFalse([name for name in opened if "SDL2" in name or "libasound" in name or
                                  "libX11" in name or "fluidsynth" in name], opened)


def spoiled_content(top, relative, pattern, replacement):
    """A content folder under top of links to the real one, with one file rewritten: the first match
    of pattern replaced."""
    content = os.path.join(top, "content")
    parts = relative.split("/")
    source, target = CONTENT, content
    for depth, part in enumerate(parts):
        os.makedirs(target, exist_ok=True)
        for name in os.listdir(source):
            if name != part:
                os.symlink(os.path.join(source, name), os.path.join(target, name))
        source, target = os.path.join(source, part), os.path.join(target, part)
    with open(source, encoding="utf-8") as f:
        text = f.read()
    spoiled, count = re.subn(pattern, replacement, text, count=1)
    assert count == 1, (relative, pattern)
    with open(target, "w", encoding="utf-8") as f:
        f.write(spoiled)
    return content


class ContentTypos(unittest.TestCase):
    def test_a_typo_stops_the_start_with_one_line_naming_the_file_and_field(self):
        cases = [
            ("art/art.json", r'"kind": "figure"', '"kind": 5', "Boot",
             ["art/art.json", "entry 'Hero_Voruziri'", "field 'kind'"]),
            ("tables/Items.csv", r"WpDragonWing,((?:[^,]*,){11})2-5,", r"WpDragonWing,\1lots,", "Boot",
             ["tables/Items.csv", "'attackSub'", '"lots"']),
            ("ui/theme.json", r'"title": 40', '"title": 1e38', "Boot", ["ui/theme.json", "fonts.title"]),
            # A bad value in a kit template is reported in the kit's file, not only the scene's.
            ("ui/kit/ButtonPrimary.json", r'"alignment": 4', '"alignment": 2147483647', "UiKitGallery",
             ["ui/kit/ButtonPrimary.json (used by scenes/UiKitGallery.json)", "'alignment'", "2147483647"]),
        ]
        for relative, pattern, replacement, scene, mentions in cases:
            with self.subTest(file=relative), tempfile.TemporaryDirectory() as top:
                content = spoiled_content(top, relative, pattern, replacement)
                code, err = run(content=content, scene=scene)
                self.assertEqual(code, 2, err)
                lines = err.strip().splitlines()
                self.assertEqual(len(lines), 1, err)
                for part in mentions:
                    self.assertIn(part, lines[0])


if __name__ == "__main__":
    unittest.main()
