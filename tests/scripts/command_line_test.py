#!/usr/bin/env python3
"""The game's command line: values it must refuse at start (exit 2, one line saying why) and values it
must take. Arguments: the game program and the content folder."""
import os
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop(1)
CONTENT = sys.argv.pop(1)


def run(*options, content=CONTENT, scene="EngineDemo"):
    """Runs the game headless on a fresh data folder for at most one frame of the first scene."""
    with tempfile.TemporaryDirectory() as data:
        args = [GAME, "--headless", "--seed", "1", "--data-dir", data, "--content", content,
                "--scene", scene]
        if "--frames" not in options:
            args += ["--frames", "1"]
        done = subprocess.run(args + list(options), capture_output=True, text=True, timeout=120)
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
        ]
        for options in cases:
            with self.subTest(options=options):
                code, err = run(*options)
                self.assertEqual(code, 0, err)


if __name__ == "__main__":
    unittest.main()
