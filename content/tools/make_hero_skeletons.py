#!/usr/bin/env python3
"""Writes the heroes' menu skeletons "SkeletonHero/<id>" (content/skeletonhero/<id>.json): each is the
battle skeleton its hero's battle template shows (content/skeletons/units/Hero or Archer) with the
hero's own figure, so every hero is told apart on the screens that show skeletons. Run it after a
change to a battle skeleton or the hero list:

    content/tools/make_hero_skeletons.py          (writes the files)
    content/tools/make_hero_skeletons.py --check  (exit 1 when a written file differs)
"""
import json
import pathlib
import re
import sys

from written_files import write_or_check

CONTENT = pathlib.Path(__file__).resolve().parent.parent
OUT = CONTENT / "skeletonhero"

# Hero id order of the profile (HeroBalanceTables::nameLoadResourceRavude).
HEROES = ["Hero_Voruziri", "Hero_Millia", "Hero_Galah", "Hero_Katerine", "Hero_Kazel", "Hero_Piwi",
          "Hero_Ginji", "Hero_Zod", "Hero_Brad", "Hero_DireDice", "Hero_Zena", "Hero_Kritcat",
          "Hero_Genling", "Hero_Simon", "Hero_Azula", "Hero_Genji", "Hero_Chiu", "Hero_Wuku"]


def battle_skeleton(hero):
    """The skeleton the hero's battle template names, else the heroes' base one."""
    text = (CONTENT / "units" / "heroes" / f"{hero}.json").read_text()
    m = re.search(r'"skeleton":\s*"([^"]+)"', text)
    return m.group(1) if m else "skeletons/units/Hero"


def build(hero):
    data = json.loads((CONTENT / (battle_skeleton(hero) + ".json")).read_text())
    data["figure"] = hero
    return json.dumps(data, indent=1) + "\n"


def main():
    return write_or_check({OUT / f"{i}.json": build(hero) for i, hero in enumerate(HEROES)})


if __name__ == "__main__":
    sys.exit(main())
