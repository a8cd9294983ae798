#!/usr/bin/env python3
"""Cases of scripts/check-circles: each runs it on a small source tree of screens."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-circles")

CONTROLLER_H = "#pragma once\nclass Spawner;\nclass Controller {\n public:\n  void Won();\n};\n"


def run(files, folders=("flow", "meta")):
    """Writes the files (path -> text) under a temporary src/ and runs the check on the folders."""
    with tempfile.TemporaryDirectory() as top:
        root = os.path.join(top, "src")
        for folder in folders:
            os.makedirs(os.path.join(root, folder), exist_ok=True)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, "--root", root, *folders], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr


class CheckCircles(unittest.TestCase):
    def test_classes_that_reach_each_other_are_a_circle(self):
        cases = [
            ("each includes the other's header", {
                "flow/Controller.h": "#pragma once\nclass Controller {};\n",
                "flow/Controller.cpp": '#include "flow/Controller.h"\n#include "flow/Spawner.h"\n',
                "flow/Spawner.h": "#pragma once\nclass Spawner {};\n",
                "flow/Spawner.cpp": '#include "flow/Spawner.h"\n#include "flow/Controller.h"\n',
            }, "flow/Controller -> flow/Spawner (flow/Controller.cpp:2); flow/Spawner -> flow/Controller "
               "(flow/Spawner.cpp:2)"),
            ("a type declared ahead in a header closes the loop", {
                "flow/Controller.h": CONTROLLER_H,
                "flow/Spawner.h": "#pragma once\nclass Spawner {};\n",
                "flow/Spawner.cpp": '#include "flow/Spawner.h"\n#include "flow/Controller.h"\n',
            }, "flow/Controller -> flow/Spawner (flow/Controller.h:2)"),
            ("a source file of its own counts for the class whose members it defines", {
                "flow/Controller.h": "#pragma once\nclass Controller {\n  void Run();\n};\n",
                "flow/ControllerRun.cpp": '#include "flow/Controller.h"\n#include "flow/Hud.h"\n'
                                          "void Controller::Run() {}\n",
                "flow/Hud.h": "#pragma once\nclass Hud {};\n",
                "flow/Hud.cpp": '#include "flow/Hud.h"\n#include "flow/Controller.h"\n',
            }, "flow/Controller -> flow/Hud (flow/ControllerRun.cpp:2)"),
            ("three round a loop across folders", {
                "flow/A.h": "#pragma once\nclass A {};\n",
                "flow/A.cpp": '#include "flow/A.h"\n#include "meta/B.h"\n',
                "meta/B.h": '#pragma once\n#include "meta/C.h"\nclass B {};\n',
                "meta/C.h": "#pragma once\nnamespace x { class Y; }\nclass A;\nclass C {};\n",
            }, "flow/A -> meta/B (flow/A.cpp:2); meta/B -> meta/C (meta/B.h:2); meta/C -> flow/A (meta/C.h:3)"),
        ]
        for name, files, path in cases:
            with self.subTest(name):
                code, out, err = run(files)
                self.assertEqual(code, 1, err)
                self.assertIn(path, err)
                self.assertIn("circles among screens: 1", out)

    def test_owner_interfaces_and_one_way_reaches_pass(self):
        code, out, err = run({
            # The controller answers to the spawner's owner interface and knows the spawner; the spawner
            # knows only the interface.
            "flow/ISpawnerOwner.h": "#pragma once\nclass ISpawnerOwner {\n public:\n  virtual void Won() = 0;\n};\n",
            "flow/Controller.h": '#pragma once\n#include "flow/ISpawnerOwner.h"\nclass Spawner;\n'
                                 "class Controller : public ISpawnerOwner {};\n",
            "flow/Controller.cpp": '#include "flow/Controller.h"\n#include "flow/Spawner.h"\n',
            "flow/Spawner.h": '#pragma once\n#include "flow/ISpawnerOwner.h"\nclass Spawner {};\n',
            # A screen above reaches the battle by type, the battle opens it by its template only.
            "meta/Result.cpp": '#include "meta/Result.h"\n#include "flow/Controller.h"\n',
            "meta/Result.h": "#pragma once\nclass Result {};\n",
            # Outside the folders checked, and a class's own header and source, make no circle.
            "game/Data.h": '#pragma once\n#include "flow/Controller.h"\nclass Data {};\n',
        })
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "circles among screens: 0\n")
        self.assertEqual(err, "")

    def test_every_circle_is_listed_and_counted(self):
        code, out, err = run({
            "flow/A.h": '#pragma once\n#include "flow/B.h"\nclass A {};\n',
            "flow/B.h": "#pragma once\nclass A;\nclass B {};\n",
            "meta/C.h": '#pragma once\n#include "meta/D.h"\nclass C {};\n',
            "meta/D.h": "#pragma once\nclass C;\nclass D {};\n",
        })
        self.assertEqual(code, 1)
        self.assertEqual(err.count("circle of 2:"), 2, err)
        self.assertIn("circles among screens: 2", out)

    def test_a_missing_folder_stops_the_check(self):
        code, out, err = run({}, folders=("flow",))
        self.assertEqual(code, 0, err)
        with tempfile.TemporaryDirectory() as top:
            done = subprocess.run([sys.executable, CHECK, "--root", top, "nowhere"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("no such folder", done.stderr)

    def test_the_project_screens_have_no_circle(self):
        done = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, "circles among screens: 0\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
