#!/usr/bin/env python3
"""Cases of scripts/check-layers: each runs it on a small source tree with a four-layer table."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-layers")

TABLE = """# bottom-up
engine  engine
battle  battle/actors battle/skills
game    game
flow    battle/flow
"""


def run(files, table=TABLE):
    """Writes the files (path -> text) under a temporary src/ and runs the check on them."""
    with tempfile.TemporaryDirectory() as top:
        root = os.path.join(top, "src")
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        layers = os.path.join(top, "layers.txt")
        if table is not None:
            with open(layers, "w", encoding="utf-8") as f:
                f.write(table)
        os.makedirs(root, exist_ok=True)
        done = subprocess.run([sys.executable, CHECK, "--root", root, "--layers", layers],
                              capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckLayers(unittest.TestCase):
    def test_includes_going_up_are_refused_by_file_line_and_include(self):
        cases = [
            ("battle core into the game", "battle/actors/Actor.cpp", '#include "game/profile/GameManager.h"',
             'src/battle/actors/Actor.cpp:2: includes "game/profile/GameManager.h" of layer game from layer battle'),
            ("battle core into the set-up under the same folder", "battle/skills/Skill.h",
             '#include "battle/flow/Setup.h"',
             'src/battle/skills/Skill.h:2: includes "battle/flow/Setup.h" of layer flow from layer battle'),
            ("engine into anything", "engine/Engine.cpp", '#  include "battle/actors/Actor.h"',
             'src/engine/Engine.cpp:2: includes "battle/actors/Actor.h" of layer battle from layer engine'),
        ]
        for name, path, include, message in cases:
            with self.subTest(name):
                code, err = run({path: "// a file\n" + include + "\n"})
                self.assertEqual(code, 1, err)
                self.assertIn(message, err)

    def test_own_lower_and_outside_includes_pass(self):
        code, err = run({
            "battle/flow/Setup.cpp": '#include "battle/flow/Setup.h"\n#include "game/Data.h"\n'
                                     '#include "battle/actors/Actor.h"\n#include "engine/Engine.h"\n',
            "game/Data.cpp": '#include <vector>\n#include "battle/skills/Skill.h"\n#include "backend/Server.h"\n',
            "battle/actors/Actor.cpp": '#include "battle/skills/Skill.h"\n// #include "game/Data.h" in a note\n',
        })
        self.assertEqual(code, 0, err)
        self.assertEqual(err, "")

    def test_every_problem_is_listed_before_failing(self):
        code, err = run({"engine/A.cpp": '#include "game/X.h"\n', "engine/B.cpp": '#include "battle/flow/Y.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("src/engine/A.cpp:1:", err)
        self.assertIn("src/engine/B.cpp:1:", err)
        self.assertIn("2 include(s) go up a layer", err)

    def test_a_missing_table_stops_the_check(self):
        code, err = run({"engine/A.cpp": "\n"}, table=None)
        self.assertEqual(code, 2)
        self.assertIn("cannot read the layer table", err)

    def test_the_project_source_keeps_its_layers(self):
        done = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
