#!/usr/bin/env python3
"""Copies the icons the art table names out of the Game Icons set into content/art/icons/.

The set comes from the npm package @iconify-json/game-icons. Give its icons.json with --icons, or let the
script fetch the package with `npm pack` into a temporary folder (never into the repository). Every icon
is written as a white SVG on a 512 x 512 view box, so the game can tint it; icons the table no longer
names are removed. The game never reads the package itself, only the files written here.

    content/tools/vendor_icons.py [--icons PATH/icons.json]
"""
import argparse
import json
import pathlib
import subprocess
import sys
import tarfile
import tempfile

CONTENT = pathlib.Path(__file__).resolve().parent.parent
TABLE = CONTENT / "art" / "art.json"
OUT = CONTENT / "art" / "icons"
PACKAGE = "@iconify-json/game-icons"


def chosen_icons(table):
    names = set()
    for row in table["pictures"]:
        if "icon" in row:  # flags are drawn from their stripes, without an icon
            names.add(row["icon"])
        for key in ("far", "props"):
            names.update(row.get(key, []))
    return names


def fetch_icon_set(folder):
    out = subprocess.run(["npm", "pack", PACKAGE, "--silent"], cwd=folder, check=True,
                         capture_output=True, text=True).stdout.strip().splitlines()[-1]
    with tarfile.open(pathlib.Path(folder) / out) as tar:
        member = tar.getmember("package/icons.json")
        return json.load(tar.extractfile(member))


def svg_of(icon_set, name):
    icons = icon_set["icons"]
    aliases = icon_set.get("aliases", {})
    while name not in icons and name in aliases:
        name = aliases[name]["parent"]
    if name not in icons:
        return None
    icon = icons[name]
    w = icon.get("width", icon_set.get("width", 512))
    h = icon.get("height", icon_set.get("height", 512))
    body = icon["body"].replace("currentColor", "#FFFFFF")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{body}</svg>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--icons", help="icons.json of the package (fetched with npm when absent)")
    args = parser.parse_args()
    table = json.loads(TABLE.read_text())
    if args.icons:
        icon_set = json.loads(pathlib.Path(args.icons).read_text())
    else:
        with tempfile.TemporaryDirectory() as tmp:
            icon_set = fetch_icon_set(tmp)
    wanted = chosen_icons(table)
    OUT.mkdir(parents=True, exist_ok=True)
    missing = []
    for name in sorted(wanted):
        svg = svg_of(icon_set, name)
        if svg is None:
            missing.append(name)
            continue
        (OUT / f"{name}.svg").write_text(svg)
    for old in OUT.glob("*.svg"):
        if old.stem not in wanted:
            old.unlink()
    if missing:
        print("not in the icon set: " + ", ".join(missing), file=sys.stderr)
        return 1
    print(f"{len(wanted)} icons written to {OUT.relative_to(CONTENT.parent)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
