/*
 * Lets the player filter the craftable entries, inspect one and craft it. A kind or colour tab
 * refills a fixed set of cells through checkItemCraft; a tap on a cell reaches SetItemCraft, which
 * stores the entry in itemC_ and fills the board. SetMaterialCraft keeps the cost in cost_, which
 * OnlickShowInfo later uses to tell what a slot holds. OnclickCraft makes the item at once, and
 * Flight only plays the show and opens the reward, with isCraft blocking a second craft until it
 * ends.
 */
#include "meta/workshop/SystemCraftItem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/ItemCell.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/workshop/MaterialSources.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/NotificeReward.h"

namespace {

// The entry as the item a craft makes looks before its roll: at level 0.
ItemController NewItem(const ItemController& entry) {
    // Works on a copy, so the shared catalogue entry keeps its own level.
    ItemController item = entry;
    item.levelItem = 0;
    return item;
}

void SetSlot(engine::GameObject* slot, engine::Image* icon, engine::Text* count, const std::string& picture,
             int have, int need) {
    if (!slot) return;
    // Switched on each time, because an entry with fewer costs may have hidden this slot before.
    slot->SetActive(true);
    if (icon) icon->SetSprite(picture);
    ravude::ui::SetText(count, ItemTexts::MaterialText(have, need));
}

}  // namespace

void SystemCraftItem::Fields(engine::FieldVisitor& f) {
    f("kindTabs", kindTabs);
    f("colourTabs", colourTabs);
    f("kindMarks", kindMarks);
    f("colourMarks", colourMarks);
    f("grid", grid);
    f("board", board);
    f("cover", cover);
    f("headIcon", headIcon);
    f("headBg", headBg);
    f("headFrame", headFrame);
    f("textName", textName);
    f("textRequired", textRequired);
    f("textMain", textMain);
    f("textSub", textSub);
    f("textSet", textSet);
    f("textPrice", textPrice);
    f("costSlots", costSlots);
    f("costIcons", costIcons);
    f("costCounts", costCounts);
    f("btnCraft", btnCraft);
    f("ItemCraft", ItemCraft);
}

void SystemCraftItem::Awake() {
    for (size_t i = 0; i < kindTabs.size(); ++i)
        if (engine::Button* b = kindTabs[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickCategoryTypeItem(static_cast<int>(i)); });
    for (size_t i = 0; i < colourTabs.size(); ++i)
        if (engine::Button* b = colourTabs[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickCategoryColourItem(static_cast<int>(i)); });
    for (size_t i = 0; i < costSlots.size(); ++i)
        if (auto* b = costSlots[i] ? costSlots[i]->GetComponent<engine::Button>() : nullptr)
            b->onClick.AddListener(this, [this, i] { OnlickShowInfo(static_cast<int>(i)); });
    ravude::ui::OnTap(btnCraft, this, &SystemCraftItem::OnclickCraft);
    // The cells are made once and reused for every filter, so at most kCells entries can be shown;
    // without a grid none are made.
    for (int i = 0; grid && i < kCells; ++i)
        if (WorkshopCell* cell = WorkshopCell::Make(ItemCraft, grid.Get())) {
            cell->cellOwner.Set(this);
            cells_.emplace_back(cell);
        }
    ravude::ui::SetActive(cover, false);
}

void SystemCraftItem::OnEnable() {
    // Only the first enabling picks kind 0. Coming back to the panel later keeps the tabs and the
    // entry the player had chosen.
    if (opened_) return;
    opened_ = true;
    OnclickCategoryTypeItem(0);
}

void SystemCraftItem::OnDisable() {
    // Flight normally clears these at its end. If the panel goes off midway that end is not
    // reached, and isCraft left true would make OnclickCraft ignore further taps.
    isCraft = false;
    ravude::ui::SetActive(cover, false);
}

void SystemCraftItem::OnclickCategoryTypeItem(int id) {
    idType = id;
    // The board describes an entry of the old filter, so it and the cell mark are hidden until a
    // new cell is tapped.
    ravude::ui::SetActive(board, false);
    ShowMark(nullptr);
    for (size_t i = 0; i < kindTabs.size(); ++i) {
        if (engine::Button* b = kindTabs[i].Get()) b->SetInteractable(static_cast<int>(i) != id);
        ravude::ui::SetActive(ravude::ui::At(kindMarks, i), static_cast<int>(i) == id);
    }
    checkItemCraft();
}

void SystemCraftItem::OnclickCategoryColourItem(int id) {
    idColorCraft = id;
    ravude::ui::SetActive(board, false);
    ShowMark(nullptr);
    for (size_t i = 0; i < colourMarks.size(); ++i)
        ravude::ui::SetActive(ravude::ui::At(colourMarks, i), static_cast<int>(i) == id);
    checkItemCraft();
}

// Uses both filters at once: idType picks the type and so the number of entries, idColorCraft the
// colour. If the type has 12 entries, cells 0 to 11 are tried and 12 to 27 switched off; a type
// outside 0 to 8 shows none.
void SystemCraftItem::checkItemCraft() {
    const int type = craft::TabType(idType);
    const int shown = type >= 0 && type < 9 ? craft::lengthItems[static_cast<size_t>(type)] : 0;
    for (size_t a = 0; a < cells_.size(); ++a) {
        WorkshopCell* cell = cells_[a].Get();
        if (!cell) continue;
        bool found = false;
        if (static_cast<int>(a) < shown) {
            const auto [set, kind] = craft::CellEntry(type, static_cast<int>(a));
            // These four fields must be set before SetInfo, which takes no arguments; a false
            // result hides the cell.
            cell->typeItem = type;
            cell->levelID = set;
            cell->idColor = idColorCraft;
            cell->heroID = kind;
            found = cell->SetInfo();
        }
        cell->gameObject()->SetActive(found);
    }
}

void SystemCraftItem::ShowMark(WorkshopCell* picked) {
    for (auto& cell : cells_)
        if (cell) cell->ShowMark(cell.Get() == picked);
}

void SystemCraftItem::SetItemCraft(const std::shared_ptr<ItemController>& entry, WorkshopCell* cell) {
    if (!entry) return;
    // Stored first, because SetMaterialCraft and SetInfoItem both read the entry from itemC_.
    itemC_ = entry;
    ravude::ui::SetActive(board, true);
    ShowMark(cell);
    // Background and frame pictures are numbered one above the colour, so colour 2 uses look 3.
    const int look = entry->colour + 1;
    if (headIcon) headIcon->SetSprite(ItemCell::ItemSprite(*entry));
    if (headBg) headBg->SetSprite(ItemCell::BgSprite(look));
    if (headFrame) headFrame->SetSprite(ItemCell::FrameSprite(look));
    SetMaterialCraft();
    SetInfoItem();
}

// Fills the slots in a fixed order: materials from slot 0, then the soul lamp if there is one,
// then the rest off. With two materials, a lamp and four slots, the lamp takes slot 2 and slot 3
// is hidden. OnlickShowInfo relies on this order, so change both together.
void SystemCraftItem::SetMaterialCraft() {
    if (!itemC_) return;
    const GameManager& gm = GameManager::Get();
    cost_ = craft::CostOf(*itemC_);
    size_t slot = 0;
    for (const auto& [id, amount] : cost_.materials) {
        if (slot >= costSlots.size()) break;
        SetSlot(costSlots[slot].Get(), ravude::ui::At(costIcons, slot), ravude::ui::At(costCounts, slot),
                material_sources::PicturePath(material_sources::kCraftMaterial, id - 1),
                craft::HeldMaterial(gm, id), amount);
        ++slot;
    }
    if (cost_.lampIndex >= 0 && slot < costSlots.size())
        SetSlot(costSlots[slot].Get(), ravude::ui::At(costIcons, slot), ravude::ui::At(costCounts, slot),
                material_sources::PicturePath(material_sources::kSoulLamp, cost_.lampIndex),
                craft::HeldLamps(gm, cost_.lampIndex), cost_.lampNeed);
    for (; slot < costSlots.size(); ++slot) ravude::ui::SetActive(costSlots[slot], false);
    ravude::ui::SetText(textPrice, ravude::ui::Count(cost_.priceCraft));
}

// Needs itemC_ to be set. Stat lines are joined with a line break placed before every line but the
// first, so the texts have no trailing blank line; negative icons and empty main stat lines are
// skipped.
void SystemCraftItem::SetInfoItem() {
    const ItemController e = NewItem(*itemC_);
    ravude::ui::SetText(textName, ItemTexts::Name(e));
    ravude::ui::SetText(textRequired, ItemTexts::RequiredText(e));
    std::string main;
    for (int icon : ItemTexts::MainStatIcons(e.type, e.heroID)) {
        const std::string line = icon >= 0 ? ItemTexts::MainStatText(icon, e, &e) : std::string();
        if (!line.empty()) main += (main.empty() ? "" : "\n") + line;
    }
    ravude::ui::SetText(textMain, main);
    std::string subs;
    // The type indexes SubFollowType directly, so anything outside 0 to 8 leaves the sub stat text
    // empty.
    if (e.type >= 0 && e.type < 9)
        for (int kind : SetDataItemsInGame::SubFollowType[static_cast<size_t>(e.type)]) {
            subs += (subs.empty() ? "" : "\n") + ItemTexts::SubRangeText(kind, e);
        }
    ravude::ui::SetText(textSub, subs);
    // Type 0 has no set bonus text; the other types list three steps of the set given by levelID.
    ravude::ui::SetActive(textSet, e.type != 0);
    if (e.type != 0) {
        std::string set;
        for (int step = 0; step < 3; ++step)
            set += (step ? "\n" : "") + ItemTexts::SetStepText(e.levelID, step);
        ravude::ui::SetText(textSet, set);
    }
}

void SystemCraftItem::OnclickCraft() {
    if (isCraft || !itemC_) return;
    const craft::Outcome out = craft::Craft(itemC_, GameManager::Get(), roller_);
    // A non-zero notice means the craft was refused: the hub shows it as a toast, and neither the
    // lock nor the cover is touched.
    if (out.notice) {
        if (systemCraftAndUpgrade) systemCraftAndUpgrade->ShowNotifice(out.notice);
        return;
    }
    isCraft = true;
    ravude::ui::SetActive(cover, true);
    // Run again for the same entry so that the slots show the amounts held after paying.
    SetMaterialCraft();
    StartCoroutine(Flight(out.item));
}

// Holds the item by shared pointer across the waits. The sound comes after 1.5 seconds and the
// reward 3 seconds later, 4.5 in all; if no popup can be opened, the lock and cover are still
// released.
engine::Routine SystemCraftItem::Flight(std::shared_ptr<ItemController> item) {
    co_await engine::WaitForSeconds{kFlight};
    ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
    co_await engine::WaitForSeconds{kShow + kBeforeReward};
    if (NotificeReward* reward = NotificeReward::Open(nullptr)) {
        if (systemCraftAndUpgrade) systemCraftAndUpgrade->SetChild(reward->gameObject());
        reward->SetReward(4, item->colour, 0, 0, item->nameImage);
    }
    isCraft = false;
    ravude::ui::SetActive(cover, false);
}

// Maps a slot back to its cost in the order SetMaterialCraft used. With two materials, slot 1 is
// the second material, slot 2 the lamp if the cost has one, and slot 3 does nothing.
void SystemCraftItem::OnlickShowInfo(int idPos) {
    if (!itemC_ || !systemCraftAndUpgrade) return;
    const int materials = static_cast<int>(cost_.materials.size());
    if (idPos < materials)
        systemCraftAndUpgrade->ShowInfoMateral(material_sources::kCraftMaterial,
                                               cost_.materials[static_cast<size_t>(idPos)].first - 1);
    else if (idPos == materials && cost_.lampIndex >= 0)
        systemCraftAndUpgrade->ShowInfoMateral(material_sources::kSoulLamp, cost_.lampIndex);
}

ENGINE_COMPONENT(SystemCraftItem);
