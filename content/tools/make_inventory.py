#!/usr/bin/env python3
"""Writes the inventory templates (content/ui/inventory/) from the layout below.

The screens are plain trees of panels, images, texts and buttons; writing them out by hand would be
thousands of lines of JSON, so the layout lives here and the files are generated. Run it after a change:

    content/tools/make_inventory.py
"""
import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parent.parent
OUT = CONTENT / "ui" / "inventory"


def rect(pos=(0, 0), size=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=0):
    return rect(size=(-2 * inset, -2 * inset), amin=(0, 0), amax=(1, 1))


def node(name, *components, children=(), active=True, tag=None):
    n = {"name": name, "components": list(components)}
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    if children:
        n["children"] = list(children)
    return n


def image(sprite, raycast=False, color=None):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    return c


def panel(style, raycast=False, shape=None):
    c = {"type": "Panel", "style": style, "raycastTarget": raycast}
    if shape is not None:
        c["shape"] = shape
    return c


def text(value="", style="body", size=None, align=4, key=None, color=None):
    c = {"type": "Text", "alignment": align, "raycastTarget": False, "wrap": False, "style": style}
    if key:
        c["key"] = key
    else:
        c["text"] = value
    if size:
        c["fontSize"] = size
    if color:
        c["color"] = color
    return c


def cell(name, controller, size):
    """An item cell: frame, background, picture, level, awaken level, kind caption."""
    w, h = size
    return node(name, rect(size=size), image("Ui/ItemFrame0", raycast=True), {"type": "Button"},
                {"type": controller},
                children=[
                    node("Frame", stretch(0), image("Ui/ItemFrame0")),
                    node("Bg", stretch(4), image("Ui/ItemBg0")),
                    node("Icon", rect(pos=(0, 8), size=(w - 26, h - 40)), image("Ui/ItemBg0"), active=False),
                    node("Level", rect(pos=(-6, -4), size=(w - 12, 20), amin=(1, 1), pivot=(1, 1)),
                         text("", "number", 15, align=2), active=False),
                    node("Awaken", rect(pos=(6, -4), size=(w - 12, 20), amin=(0, 1), pivot=(0, 1)),
                         text("", "gold", 14, align=0), active=False),
                    node("Caption", rect(pos=(0, 4), size=(w - 6, 18), amin=(0.5, 0), pivot=(0.5, 0)),
                         text("", "small", 13)),
                ])


def write(name, tree):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.json").write_text(json.dumps(tree, indent=2, ensure_ascii=False) + "\n")


def main():
    bag = cell("ItemNotEquip", "ItemNotEquip", (84, 96))
    bag["children"].append(node("Tick", rect(pos=(-4, 22), size=(30, 30), amin=(1, 0.5), pivot=(1, 0.5)),
                                image("Ui/ItemSellMark"), active=False))
    write("ItemNotEquip", bag)
    write("ItemEquiped", cell("ItemEquiped", "ItemEquiped", (92, 100)))
    write("ObjItem", node("ObjItem", rect(size=(80, 80)), {"type": "ObjItemController"},
                          children=[node("Icon", stretch(0), image("Ui/ItemBg0"))], active=False))


if __name__ == "__main__":
    main()
