#!/usr/bin/env python3
"""Writes the inventory templates (content/ui/inventory/) from the layout below.

The screens are plain trees of panels, images, texts and buttons; writing them out by hand would be
thousands of lines of JSON, so the layout lives here and the files are generated. Run it after a change:

    content/tools/make_inventory.py          (writes the files)
    content/tools/make_inventory.py --check  (exit 1 when a written file differs)
"""
import json
import pathlib
import sys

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


def at(x, y, w, h):
    """A rect placed from its parent's top left corner: x right, y down."""
    return rect(pos=(x, -y), size=(w, h), amin=(0, 1), pivot=(0, 1))


def button(name, key, r, style="primary", size=20):
    return node(name, r, panel(style, raycast=True), {"type": "Button"},
                children=[node("Label", stretch(0), text(key=key, style="button", size=size))])


def scroll(name, r, cell_size, spacing, columns, padding=6, base=""):
    """A vertical scroll view of a grid; base is its path from the template root (references start there)."""
    grid = {"type": "GridLayoutGroup", "cellSize": list(cell_size), "spacing": list(spacing), "constraint": 1,
            "constraintCount": columns, "childAlignment": 1,
            "padding": {"left": padding, "right": padding, "top": padding, "bottom": padding}}
    content = node("Content", rect(size=(0, 0), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), grid,
                   {"type": "ContentSizeFitter", "verticalFit": 2})
    return node(name, r, panel("card"),
                {"type": "ScrollRect", "content": f"@{base}Viewport/Content", "viewport": f"@{base}Viewport",
                 "horizontal": False},
                children=[node("Viewport", stretch(4), {"type": "RectMask"}, children=[content])])


def wallet_pill(name, sprite):
    return node(name, rect(size=(170, 46)), panel("pill", shape=1),
                children=[node("Icon", rect(pos=(24, 0), size=(36, 36), amin=(0, 0.5)), image(sprite)),
                          node("Amount", rect(pos=(14, 0), size=(-60, 0), amin=(0, 0), amax=(1, 1)),
                               text("0", "number", align=5))])


STATS = ["attack", "hp", "speed", "crit", "armor", "antimagic", "atkspeed", "dodge", "cooldown"]
TYPES = ["Weapon", "RedItem", "Artifact", "Helmet", "Ring", "Gloves", "Cloak", "Body", "Shoes"]


def hero_column():
    stars = [node(f"Star{i}", rect(size=(24, 24)), panel("star", shape=2)) for i in range(1, 6)]
    return node("Hero", at(122, 0, 210, 588), panel("card"), children=[
        node("Name", at(0, 8, 210, 34), text("", "heading", 22)),
        node("Stars", at(35, 44, 140, 24), {"type": "HorizontalLayoutGroup", "spacing": 3,
                                             "childForceExpandWidth": False, "childForceExpandHeight": False,
                                             "childAlignment": 4}, children=stars),
        node("Portrait", at(20, 76, 170, 170), image("IconHero/iconHero-0")),
        node("Level", at(0, 254, 210, 30), text("", "heading", 20)),
        node("ExpBar", at(10, 290, 190, 26), panel("track"), children=[
            node("Fill", rect(size=(0, 0), amin=(0, 0), amax=(0.5, 1)), panel("fill")),
            node("Label", stretch(0), text("", "small", 14))]),
        node("Energy", at(30, 326, 150, 32), panel("pill", shape=1), children=[
            node("Icon", rect(pos=(20, 0), size=(26, 26), amin=(0, 0.5)), image("Currency/Energy")),
            node("Value", rect(pos=(12, 0), size=(-44, 0), amin=(0, 0), amax=(1, 1)), text("0/0", "number"))]),
        node("BtnUpLevel", at(10, 372, 190, 70), panel("primary", raycast=True), {"type": "Button"}, children=[
            node("Label", rect(pos=(0, 12), size=(0, -30), amin=(0, 0), amax=(1, 1)),
                 text(key="UIText/txt_Hero_LevelUp", style="button", size=18)),
            node("Cost", rect(pos=(0, 14), size=(90, 26), amin=(0.5, 0)), children=[
                node("Icon", rect(pos=(14, 0), size=(24, 24), amin=(0, 0.5)), image("Currency/Soul")),
                node("Value", rect(pos=(12, 0), size=(-30, 0), amin=(0, 0), amax=(1, 1)), text("10", "number", 16))])]),
    ])


def slots():
    children = []
    for t, word in enumerate(TYPES):
        x, y = (t % 3) * 104, (t // 3) * 110
        children.append(node(f"Slot{t}", at(x, y, 96, 104), image("Ui/ItemBg0", raycast=False),
                             {"type": "IndexController", "index": t}, tag="UIFrame", children=[
                                 node("Hint", stretch(6), text(key=f"InfoItem/type_{word}", style="muted", size=12))]))
    return node("Slots", at(342, 0, 304, 324), children=children)


def stats():
    rows = []
    for i, key in enumerate(STATS):
        rows.append(node(f"Row{i + 1}", at(12, 10 + i * 22, 280, 22), children=[
            node("Label", rect(pos=(0, 0), size=(170, 22), amin=(0, 0.5), pivot=(0, 0.5)),
                 text(key=f"UIText/txt_Stat_{key}", style="muted", size=15, align=3)),
            node("Value", rect(pos=(0, 0), size=(130, 22), amin=(1, 0.5), pivot=(1, 0.5)),
                 text("0", "number", 15, align=5))]))
    rows.append(node("Power", at(8, 212, 288, 32), panel("pill", shape=1), children=[
        node("Label", rect(pos=(14, 0), size=(140, 30), amin=(0, 0.5), pivot=(0, 0.5)),
             text(key="UIText/txt_Power", style="gold", size=17, align=3)),
        node("Value", rect(pos=(-14, 0), size=(130, 30), amin=(1, 0.5), pivot=(1, 0.5)),
             text("0", "gold", 18, align=5))]))
    return node("Stats", at(342, 334, 304, 254), panel("card"), children=rows)


def bag():
    return node("Bag", at(656, 0, 576, 588), children=[
        node("Title", at(8, 4, 120, 44), text(key="UIText/txt_menu_inventory", style="heading", size=22, align=3)),
        node("Counter", at(118, 4, 110, 44), text("0/40", "number", 20, align=3)),
        button("BtnAddBag", "UIText/txt_inven_addSlots", at(236, 4, 150, 44), style="secondary", size=17),
        button("BtnQuickSell", "UIText/txt_inven_quickSell", at(396, 4, 176, 44), size=17),
        node("QuickSellBar", at(236, 4, 336, 44), children=[
            button("BtnConfirm", "UIText/txt_inven_confirmSell", at(0, 0, 176, 44), size=17),
            button("BtnCancel", "UIText/txt_inven_cancel", at(184, 0, 152, 44), style="neutral", size=17)]),
        scroll("Scroll", at(0, 56, 576, 532), (84, 96), (8, 8), 6, padding=8, base="Content/Bag/Scroll/"),
    ])


def screen():
    wallet = node("Wallet", rect(pos=(-20, 0), size=(560, 48), amin=(1, 0.5), pivot=(1, 0.5)),
                  {"type": "HorizontalLayoutGroup", "spacing": 12, "childForceExpandWidth": False,
                   "childForceExpandHeight": False, "childAlignment": 5},
                  children=[wallet_pill("Souls", "Currency/Soul"), wallet_pill("Coins", "Currency/Gold"),
                            wallet_pill("Gems", "Currency/Gem")])
    def mark(name, style):
        p = panel(style)
        p["color"] = "#FFFFFF66"  # a light over the slot: its picture and words stay readable
        return node(name, stretch(-4), p, active=False)
    content = node("Content", {"type": "SystemInventoryController"}, children=[
        scroll("Heroes", at(0, 0, 112, 588), (92, 112), (6, 6), 1, padding=2, base="Content/Heroes/"),
        hero_column(), slots(), stats(), bag(),
        mark("SelectLight", "tabOn"), mark("SelectItemEquiped", "tab"),
        # The compare panel (the item the hero wears in the picked item's slot) and the detail panel.
        {"name": "DetailItemEquipped", "extends": "ui/inventory/DetailItem", "active": False},
        {"name": "DetailItem", "extends": "ui/inventory/DetailItem", "active": False},
        {"name": "DragIcon", "extends": "ui/inventory/ObjItem"},
    ])
    return {"extends": "ui/kit/ScreenFrame", "name": "SystemInventory",
            "components": [{"type": "SystemShopInventory"}],
            "children": [
                {"name": "TopBar", "children": [{"name": "Title", "components": [
                    {"type": "Text", "key": "UIText/txt_inven_title"}]}, wallet]},
                content]}


def buy_slots():
    body = [node("Message", at(0, 10, 696, 150), text("", "body", 24)),
            button("BtnYes", "UIText/txt_inven_buy", rect(pos=(-150, 50), size=(240, 72), amin=(0.5, 0))),
            button("BtnNo", "UIText/txt_inven_no", rect(pos=(150, 50), size=(240, 72), amin=(0.5, 0)),
                   style="secondary")]
    return {"extends": "ui/kit/DialogFrame", "name": "BuySlotBag", "components": [{"type": "BuySlotBag"}],
            "children": [{"name": "Window", "components": [rect(size=(760, 380))], "children": [
                {"name": "Body", "children": body},
                {"name": "TitleBar", "children": [{"name": "Title", "components": [
                    {"type": "Text", "key": "UIText/txt_inven_buySlotsTitle"}]}]}]}]}


CHECK = "--check" in sys.argv[1:]
STALE = []


def put(path, text):
    """Writes text to path, or with --check only notes a path whose text differs."""
    if CHECK:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            STALE.append(str(path.relative_to(CONTENT)))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def finish():
    for path in STALE:
        print(f"differs: {path}")
    return 1 if STALE else 0


def write(name, tree):
    put(OUT / f"{name}.json", json.dumps(tree, indent=2, ensure_ascii=False) + "\n")


def main():
    bag = cell("ItemNotEquip", "ItemNotEquip", (84, 96))
    bag["children"].append(node("Tick", rect(pos=(-4, 22), size=(30, 30), amin=(1, 0.5), pivot=(1, 0.5)),
                                image("Ui/ItemSellMark"), active=False))
    write("ItemNotEquip", bag)
    write("ItemEquiped", cell("ItemEquiped", "ItemEquiped", (92, 100)))
    write("ObjItem", node("ObjItem", rect(size=(80, 80)), {"type": "ObjItemController"},
                          children=[node("Icon", stretch(0), image("Ui/ItemBg0"))], active=False))
    write("BagSlot", node("BagSlot", rect(size=(84, 96)), children=[
        node("Box", stretch(0), image("Ui/ItemBg0"))]))
    write("SystemInventory", screen())
    write("BuySlotBag", buy_slots())
    for name, base in (("systemInventory", "SystemInventory"), ("BuySlotBag", "BuySlotBag")):
        put(CONTENT / "selectmap" / f"{name}.json",
            json.dumps({"extends": f"ui/inventory/{base}", "name": name}, indent=2) + "\n")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
