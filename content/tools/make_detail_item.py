#!/usr/bin/env python3
"""Writes the item detail panel template (content/ui/inventory/DetailItem.json) from the layout below,
with the helpers of make_inventory.py. Run it after a change:

    content/tools/make_detail_item.py          (writes the file)
    content/tools/make_detail_item.py --check  (exit 1 when the written file differs)
"""
import sys

from make_inventory import finish, image, node, panel, rect, stretch, text, write

TOP = (0.5, 1)


def at(pos, size, amin=TOP):
    return rect(pos=pos, size=size, amin=amin)


def label(name, pos, size, style="body", align=3, key=None, wrap=False):
    t = text("", style, align=align, key=key)
    t["wrap"] = wrap
    return node(name, at(pos, size), t)


def button(name, kit, pos, size, key):
    return {"extends": "ui/kit/" + kit, "name": name, "components": [rect(pos=pos, size=size)],
            "children": [{"name": "Label", "components": [{"type": "Text", "key": key}]}]}


def close_button():
    return {"extends": "ui/kit/CloseButton", "name": "BtnClose",
            "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                            "anchoredPosition": [-8, -8]}]}


def stat_row(name, y, icon=30):
    """A stat line: its icon and its text."""
    return node(name, at((0, y), (470, 32)), children=[
        node("Icon", rect(pos=(-220, 0), size=(icon, icon)), image("Ui/StatIcon0")),
        node("Text", rect(pos=(20, 0), size=(420, 32)), text("", "body", align=3)),
    ])


def item_head(y, size, level=True):
    """The item's picture on the background and frame of its colour."""
    children = [
        node("Bg", stretch(0), image("Ui/ItemBg0")),
        node("Frame", stretch(3), image("Ui/ItemFrame0")),
        node("Icon", stretch(11), image("Ui/ItemBg0")),
    ]
    if level:
        children.append(node("Level", rect(pos=(-6, 6), size=(70, 30), amin=(1, 0), pivot=(1, 0)),
                             text("", "number", align=5)))
    return children


def detail_item():
    normal = node("Normal", at((0, -297), (480, 170)), children=[
        stat_row("Main1", -16), stat_row("Main2", -50), stat_row("Sub1", -84), stat_row("Sub2", -118),
        node("Special", at((20, -152), (420, 32)), text("", "gold", align=3)),
    ])
    red = node("Red", at((0, -297), (470, 170)), children=[label("Text", (0, -85), (470, 170), align=0, wrap=True)])
    artifact = node("Artifact", at((0, -297), (470, 170)),
                    children=[label(f"Affix{i + 1}", (0, -16 - i * 32), (470, 30)) for i in range(5)])
    set_block = node("Set", at((0, -445), (480, 110)), children=[
        label("Title", (0, -12), (470, 24), "muted", key="UIText/txt_SetBonus"),
        *[stat_row(f"Step{i + 1}", -40 - i * 30, icon=26) for i in range(3)],
    ])
    awaken = node("Awaken", at((0, -540), (480, 80)), children=[
        label("Level", (-180, -14), (110, 28), "gold"),
        node("Bar", at((40, -14), (260, 20)), panel("track"), children=[
            node("Fill", rect(amin=(0, 0), amax=(0.5, 1)), panel("fillGold"))]),
        label("Progress", (200, -14), (90, 28), "small", align=5),
        node("Icon", at((-220, -50), (26, 26)), image("Ui/StatIcon0")),
        label("Text", (20, -50), (420, 30)),
    ])
    sell = node("Sell", at((0, -592), (480, 34)), children=[
        node("Title", rect(pos=(-130, 0), size=(200, 34)), text("", "muted", align=3, key="UIText/txt_SellPrice")),
        node("Coin", rect(pos=(20, 0), size=(30, 30)), image("Currency/Gold")),
        node("Price", rect(pos=(110, 0), size=(140, 34)), text("", "gold", align=3)),
    ])
    # A bag item shows four buttons side by side (equip, upgrade, awaken, sell), none over another.
    buttons = node("Buttons", at((0, -645), (500, 64)), children=[
        node("NotEquip", stretch(0), children=[
            button("BtnEquip", "ButtonPrimary", (-189, 0), (118, 60), "UIText/txt_Equip"),
            button("BtnSell", "ButtonSecondary", (189, 0), (118, 60), "UIText/txt_Sell")]),
        node("Equip", stretch(0), children=[
            button("BtnUnequip", "ButtonSecondary", (-189, 0), (118, 60), "UIText/txt_Unequip")]),
        button("BtnUpgrade", "ButtonPrimary", (-63, 0), (118, 60), "UIText/txt_Upgrade"),
        button("BtnAwaken", "ButtonSecondary", (63, 0), (118, 60), "UIText/txt_Awaken"),
        button("BtnUpgradeArtifact", "ButtonPrimary", (0, 0), (156, 60), "UIText/txt_UpgradeArtifact"),
    ])
    content = node("All", stretch(0), {"type": "CanvasGroup"}, children=[
        node("Head", at((-170, -84), (120, 120)), children=item_head(-84, 120)),
        label("Name", (70, -46), (290, 40), "heading"),
        label("Required", (70, -104), (290, 56), align=0, wrap=True),
        label("Des", (0, -178), (470, 56), "small", align=0, wrap=True),
        normal, red, artifact, set_block, awaken, sell, buttons,
    ])
    board = node("Board", stretch(0), panel("dialog", raycast=True), children=[content, close_button()])

    def column(name, x, btn, kit, key, currency):
        return node(name, at((x, -375), (220, 170)), children=[
            node("Cur", at((-70, -20), (30, 30)), image(currency)),
            label("Price", (20, -20), (150, 34), "gold"),
            label("Rate", (0, -58), (220, 30), align=4),
            button(btn, kit, (0, -40), (200, 64), key),
        ])

    window = node("Window", stretch(0), panel("dialog", raycast=True), children=[
        label("Title", (0, -36), (400, 40), "heading", align=4, key="UIText/txt_Upgrade"),
        node("Head", at((0, -140), (130, 130)), children=item_head(-140, 130, level=False)),
        label("Level", (0, -222), (200, 34), "number", align=4),
        node("Material", at((0, -258), (300, 40)), children=[
            node("Icon", rect(pos=(-60, 0), size=(36, 36)), image("ImageMaterial/Material100")),
            node("Text", rect(pos=(40, 0), size=(160, 36)), text("", "body", align=3))]),
        column("Coin", -120, "BtnCoin", "ButtonPrimary", "UIText/txt_UpgradeCoin", "Currency/Gold"),
        column("Gem", 120, "BtnGem", "ButtonSecondary", "UIText/txt_UpgradeGem", "Currency/Gem"),
        label("Note", (0, -560), (460, 60), "small", align=1, wrap=True),
        close_button(),
    ])
    upgrade = node("Upgrade", stretch(0), {"type": "UpgradeItemController"}, children=[
        node("Dimmer", stretch(0), panel("dimmer", raycast=True)),
        window,
        node("EffectBG", stretch(0), panel("dimmer", raycast=True)),
        node("EffectBG2", stretch(0), image("Ui/ItemFrame4")),
    ])
    return node("DetailItem", rect(size=(520, 690)), {"type": "DetailItemController"},
                children=[board, upgrade])


if __name__ == "__main__":
    write("DetailItem", detail_item())
    sys.exit(finish())
