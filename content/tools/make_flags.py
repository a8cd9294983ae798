#!/usr/bin/env python3
"""Writes the country flags of the art table (content/art/art.json, the rows "Flags/<CODE>"): simple flag
pictures of the game's own, drawn by the renderer from stripes and a few marks (rect, disc, star, diamond,
triangle) rather than from an icon. The codes are those the boards can show: every country the sign-up
lookup answers for the game's languages, and those of the generated leaderboard players. "Flags/Unknown",
shown for any other code, stays the table's icon row. Run it after a change:

    content/tools/make_flags.py          (writes the rows)
    content/tools/make_flags.py --check  (exit 1 when the table's rows differ)
"""
import json
import pathlib
import sys

TABLE = pathlib.Path(__file__).resolve().parent.parent / "art" / "art.json"

WHITE, RED, BLUE = "#FFFFFF", "#C8102E", "#012169"


def mark(shape, color, box):
    return {"shape": shape, "color": color, "box": list(box)}


def union_canton(x1, y1):
    """A small cross of white under red over a blue canton from the top left corner to (x1, y1)."""
    cx, cy = x1 / 2, y1 / 2
    wide, thin = x1 * 0.1, x1 * 0.05
    tall, flat = y1 * 0.14, y1 * 0.07
    return [mark("rect", BLUE, (0, 0, x1, y1)),
            mark("rect", WHITE, (cx - wide, 0, cx + wide, y1)), mark("rect", WHITE, (0, cy - tall, x1, cy + tall)),
            mark("rect", RED, (cx - thin, 0, cx + thin, y1)), mark("rect", RED, (0, cy - flat, x1, cy + flat))]


# code: (stripes "horizontal" top first or "vertical" left first, their colours, the marks over them)
FLAGS = {
    "US": ("horizontal", ["#B22234", WHITE] * 6 + ["#B22234"],
           [mark("rect", "#3C3B6E", (0, 0, 0.4, 0.538))] +
           [mark("star", WHITE, (0.03 + 0.125 * col, 0.03 + 0.17 * row, 0.12 + 0.125 * col, 0.16 + 0.17 * row))
            for row in range(3) for col in range(3)]),
    "GB": ("horizontal", [BLUE], union_canton(1, 1)[1:]),
    "DE": ("horizontal", ["#000000", "#DD0000", "#FFCE00"], []),
    "FR": ("vertical", ["#0055A4", WHITE, "#EF4135"], []),
    "ES": ("horizontal", ["#AA151B", "#F1BF00", "#F1BF00", "#AA151B"], []),
    "BR": ("horizontal", ["#009C3B"],
           [mark("diamond", "#FFDF00", (0.08, 0.1, 0.92, 0.9)), mark("disc", "#002776", (0.32, 0.24, 0.68, 0.76))]),
    "RU": ("horizontal", [WHITE, "#0039A6", "#D52B1E"], []),
    "VN": ("horizontal", ["#DA251D"], [mark("star", "#FFFF00", (0.3, 0.12, 0.7, 0.88))]),
    "TH": ("horizontal", ["#A51931", "#F4F5F8", "#2D2A4A", "#2D2A4A", "#F4F5F8", "#A51931"], []),
    "KR": ("horizontal", [WHITE],
           [mark("disc", "#CD2E3A", (0.32, 0.2, 0.68, 0.8)), mark("disc", "#0047A0", (0.4, 0.46, 0.6, 0.76)),
            mark("rect", "#000000", (0.12, 0.12, 0.22, 0.32)), mark("rect", "#000000", (0.78, 0.12, 0.88, 0.32)),
            mark("rect", "#000000", (0.12, 0.68, 0.22, 0.88)), mark("rect", "#000000", (0.78, 0.68, 0.88, 0.88))]),
    "CN": ("horizontal", ["#DE2910"],
           [mark("star", "#FFDE00", (0.05, 0.08, 0.3, 0.46)), mark("star", "#FFDE00", (0.3, 0.04, 0.38, 0.16)),
            mark("star", "#FFDE00", (0.36, 0.14, 0.44, 0.26)), mark("star", "#FFDE00", (0.36, 0.3, 0.44, 0.42)),
            mark("star", "#FFDE00", (0.3, 0.4, 0.38, 0.52))]),
    "JP": ("horizontal", [WHITE], [mark("disc", "#BC002D", (0.3, 0.2, 0.7, 0.8))]),
    "CA": ("vertical", ["#D80621", WHITE, WHITE, "#D80621"], [mark("star", "#D80621", (0.37, 0.18, 0.63, 0.82))]),
    "ID": ("horizontal", ["#CE1126", WHITE], []),
    "IT": ("vertical", ["#009246", WHITE, "#CE2B37"], []),
    "SA": ("horizontal", ["#006C35"],
           [mark("rect", WHITE, (0.22, 0.28, 0.78, 0.34)), mark("rect", WHITE, (0.22, 0.42, 0.78, 0.48)),
            mark("rect", WHITE, (0.2, 0.62, 0.8, 0.67))]),
    "AU": ("horizontal", ["#00008B"], union_canton(0.5, 0.5)[1:] + [
            mark("star", WHITE, (0.15, 0.58, 0.35, 0.92)), mark("star", WHITE, (0.7, 0.08, 0.8, 0.24)),
            mark("star", WHITE, (0.6, 0.4, 0.7, 0.56)), mark("star", WHITE, (0.82, 0.34, 0.9, 0.48)),
            mark("star", WHITE, (0.7, 0.7, 0.8, 0.86))]),
    "NL": ("horizontal", ["#AE1C28", WHITE, "#21468B"], []),
    "PH": ("horizontal", ["#0038A8", "#CE1126"],
           [mark("triangle", WHITE, (0, 0, 0.45, 1)), mark("disc", "#FCD116", (0.1, 0.38, 0.24, 0.62)),
            mark("star", "#FCD116", (0.02, 0.04, 0.1, 0.16)), mark("star", "#FCD116", (0.02, 0.84, 0.1, 0.96)),
            mark("star", "#FCD116", (0.33, 0.44, 0.41, 0.56))]),
    "HU": ("horizontal", ["#CE2939", WHITE, "#477050"], []),
    "PL": ("horizontal", [WHITE, "#DC143C"], []),
}


def rounded(value):
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def rows():
    out = []
    for code, (bands, colors, marks) in FLAGS.items():
        row = {"name": "Flags/" + code, "kind": "flag", "bands": bands, "colors": colors}
        if marks:
            row["marks"] = rounded(marks)
        out.append(row)
    return out


def written(table):
    """The table with its flag rows (every "Flags/" row but Unknown) replaced, where the first one stood."""
    pictures = table["pictures"]
    keep, at = [], None
    for row in pictures:
        if row["name"].startswith("Flags/") and row["name"] != "Flags/Unknown":
            at = len(keep) if at is None else at
            continue
        keep.append(row)
    if at is None:
        at = next((k for k, r in enumerate(keep) if r["name"] == "Flags/Unknown"), len(keep))
    table = dict(table)
    table["pictures"] = keep[:at] + rows() + keep[at:]
    return json.dumps(table, indent=1, ensure_ascii=False) + "\n"


def main():
    text = TABLE.read_text(encoding="utf-8")
    out = written(json.loads(text))
    if "--check" in sys.argv[1:]:
        if out != text:
            print(f"{TABLE}: the flag rows differ; run content/tools/make_flags.py", file=sys.stderr)
            return 1
        return 0
    if out != text:
        TABLE.write_text(out, encoding="utf-8")
        print(f"wrote {TABLE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
