#!/usr/bin/env python3
"""Writes the arena medals' skeletons "skeletons/arena/Medal<tier>" (content/skeletons/arena/Medal1.json to
Medal7.json, the medal tiers counted from 1). Each is drawn as its tier's medal picture ("ImageMedal/0" to
"ImageMedal/6" of the art table) and holds the animations shown while that medal is on the screen: its
looping idle ("idle<tier>"), the step up to the next tier ("up<tier><tier + 1>", below the last tier) and
the step down to the one before ("down<tier><tier - 1>", above the first). The medal-change overlay and
the season-end dialog play them by these names.

    content/tools/make_medal_skeletons.py          (writes the files)
    content/tools/make_medal_skeletons.py --check  (exit 1 when a written file differs)
"""
import json
import pathlib
import sys

from written_files import write_or_check

CONTENT = pathlib.Path(__file__).resolve().parent.parent
OUT = CONTENT / "skeletons" / "arena"
TIERS = 7
IDLE_SECONDS = 1.6  # one breath of the idle
STEP_SECONDS = 0.8  # the step from one medal to the next


def build(tier):
    animations = [{"name": f"idle{tier}", "duration": IDLE_SECONDS, "loop": True}]
    if tier < TIERS:
        animations.append({"name": f"up{tier}{tier + 1}", "duration": STEP_SECONDS, "loop": False})
    if tier > 1:
        animations.append({"name": f"down{tier}{tier - 1}", "duration": STEP_SECONDS, "loop": False})
    data = {
        "type": "SkeletonData",
        "shape": "circle",
        "size": [1.0, 1.0],
        "color": "#FFFFFF",
        "label": False,
        "figure": f"ImageMedal/{tier - 1}",
        "animations": animations,
        "bones": [{"name": "root"}],
    }
    return json.dumps(data, indent=1) + "\n"


def main():
    return write_or_check({OUT / f"Medal{tier}.json": build(tier) for tier in range(1, TIERS + 1)})


if __name__ == "__main__":
    sys.exit(main())
