#!/usr/bin/env python3
"""Writes the reward popup "NotificeReward" (content/NotificeReward.json), the reward icon base
(content/_materialshow/IconBase.json) and one icon template per reward code
(content/_materialshow/icon<code>.json), each a base copy with its picture. Run it after a change:

    content/tools/make_reward_popups.py          (writes the files)
    content/tools/make_reward_popups.py --check  (exit 1 when a written file differs)
"""
import json
import pathlib
import sys

from written_files import write_or_check

CONTENT = pathlib.Path(__file__).resolve().parent.parent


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


SHOW = CONTENT / "_materialshow"


def picture_of(code):
    """The picture of a reward code (the material pictures are numbered apart from the codes)."""
    currencies = {0: "Currency/Gold", 1: "Currency/Gem", 2: "Currency/Soul", 5: "Currency/Energy"}
    if code in currencies:
        return currencies[code]
    if 3 <= code <= 18:
        return f"ImageMaterial/Material{code + 997}"
    if code == 153:
        return "ImageMaterial/Material2000"
    if 200 <= code <= 299:
        return f"ImageMaterial/Material{code - 200}"
    if 300 <= code <= 317:
        return f"ImageSoulRavude/{code - 300}"
    if code == 500:  # a hero: the dialog puts the hero's portrait on it
        return "IconHero/iconHero-0"
    if code == 1000:  # an equipment piece: the dialog puts the piece's picture on it
        return "ImageItem/WpDragonWing"
    return f"ImageMaterial/Material{code}"


# Every code the reward switch pays, the event codes that have a picture of their own, and the shared
# icons of the information dialog for a hero (500) and an equipment piece (1000).
CODES = ([0, 1, 2, 3, 4, 5, 6, 7, 9, 14, 15] + list(range(100, 106)) + list(range(150, 154)) +
         list(range(200, 232)) + list(range(300, 318)) + [500, 1000, 3000, 3001, 3002, 3006, 3007])


def icon_base():
    return node("IconBase", rect(size=(96, 96)), panel("icon", raycast=True), {"type": "Button", "onClick": {
        "calls": [{"target": "@/", "component": "IconMaterial", "method": "OnclickIcon"}]}},
        {"type": "LayoutElement", "preferredWidth": 96, "preferredHeight": 96},
        {"type": "IconMaterial", "_textCount": "@Count", "_picture": "@Picture"},
        children=[node("Picture", rect(pos=(0, 6), size=(72, 72)), image("ImageMaterial/Material0")),
                  node("Count", rect(pos=(-6, 4), size=(90, 26), amin=(1, 0), pivot=(1, 0)),
                       text("", "number", size=18, align=5))])


def icon(code):
    return {"extends": "_materialshow/IconBase", "name": f"icon{code}",
            "children": [{"name": "Picture", "components": [{"type": "Image", "sprite": picture_of(code)}]}]}


def amount(name, sprite, y):
    return node(name, rect(pos=(0, y), size=(360, 90)), children=[
        node("Icon", rect(pos=(-70, 0), size=(80, 80)), image(sprite)),
        node("Amount", rect(pos=(60, 0), size=(180, 60)), text("", "heading", align=3))])


def pictures(prefix, names, active_first=False):
    return [node(f"{prefix}{i}", rect(size=(180, 180)), image(n), active=False) for i, n in enumerate(names)]


BUNDLES = ["Bundle/bundle0", "Bundle/bundle1", "Bundle/bundle2"]
SHOP_BUNDLES = [f"ShopBundle/shop{i}" for i in range(4)]
FACILITIES = [f"Facility/facility{i}" for i in range(4)]


def popup():
    kinds = [
        node("Kind0", stretch(), children=[amount("CoinChao", picture_of(7), 50), amount("Gem", "Currency/Gem", -50)],
             active=False),
        node("Kind1", stretch(), children=[amount("Energy", "Currency/Energy", 0)], active=False),
        node("Kind2", stretch(), children=[
            node("BundleNormal", rect(size=(180, 180)), image(BUNDLES[0])),
            node("BundleSpecial", rect(size=(180, 180)), image("Bundle/special"), active=False)], active=False),
        node("Kind3", stretch(), children=pictures("Shop", SHOP_BUNDLES), active=False),
        node("Kind4", stretch(), children=[
            node("Bg", rect(size=(150, 150)), image("Ui/ItemBg0")),
            node("Frame", rect(size=(150, 150)), image("Ui/ItemFrame0")),
            node("Item", rect(size=(120, 120)), image("ImageItem/RedItem0"))], active=False),
        node("Kind5", stretch(), children=pictures("Receive", FACILITIES), active=False),
        node("Kind6", stretch(), children=pictures("Buy", FACILITIES), active=False),
    ]
    board = node("Board", rect(size=(600, 420)), panel("dialog", raycast=True), children=[
        node("TitleBar", rect(pos=(0, 0), size=(360, 60), amin=(0.5, 1)), panel("dialogTitle"),
             children=[node("Title", stretch(), text(key="UIText/reward", style="heading"))]),
        node("Kinds", rect(pos=(0, 20), size=(420, 240)), children=kinds),
        node("BtnOk", rect(pos=(0, 64), size=(220, 68), amin=(0.5, 0)), panel("primary", raycast=True),
             {"type": "Button", "onClick": {"calls": [{"target": "@/", "component": "NotificeReward",
                                                       "method": "OnclickOk"}]}},
             children=[node("Label", stretch(), text(key="UIText/ok", style="button"))])])
    k = "@Board/Kinds/"
    controller = {
        "type": "NotificeReward", "Board": "@Board",
        "AllObject": [f"{k}Kind{i}" for i in range(7)],
        "_textCoinChao": f"{k}Kind0/CoinChao/Amount", "_textGem": f"{k}Kind0/Gem/Amount",
        "_textEnergy": f"{k}Kind1/Energy/Amount",
        "bundleNormal": f"{k}Kind2/BundleNormal", "bundleSpecial": f"{k}Kind2/BundleSpecial",
        "bundleShop": [f"{k}Kind3/Shop{i}" for i in range(len(SHOP_BUNDLES))],
        "receiveFacility": [f"{k}Kind5/Receive{i}" for i in range(len(FACILITIES))],
        "buyFacility": [f"{k}Kind6/Buy{i}" for i in range(len(FACILITIES))],
        "ImageBundle": f"{k}Kind2/BundleNormal", "ImageItem": f"{k}Kind4/Item",
        "ImageBg": f"{k}Kind4/Bg", "ImageFrame": f"{k}Kind4/Frame",
        "spriteBundle": BUNDLES,
        "spriteFrameItem": [f"Ui/ItemFrame{i}" for i in range(6)],
        "spriteBGItem": [f"Ui/ItemBg{i}" for i in range(6)],
    }
    return node("NotificeReward", stretch(), controller,
                children=[node("Dimmer", stretch(), panel("dimmer", raycast=True)), board])


def files():
    out = {CONTENT / "NotificeReward.json": popup(), SHOW / "IconBase.json": icon_base()}
    for code in CODES:
        out[SHOW / f"icon{code}.json"] = icon(code)
    return {path: json.dumps(tree, indent=1, ensure_ascii=False) + "\n" for path, tree in out.items()}


def main():
    return write_or_check(files())


if __name__ == "__main__":
    sys.exit(main())
