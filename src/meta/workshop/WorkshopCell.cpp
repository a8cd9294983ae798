/*
 * Draws one item cell and reports its taps, with kind deciding the look through a small table of
 * flags. The static Make copies a template under a parent; a SetInfo overload then fixes the item,
 * either given directly or looked up by catalogue key, and both end in Show. Show draws the whole
 * cell and leaves the level text to SetInfoAgain, which can also be called alone when only the
 * level has changed. Taps go to cellOwner with the cell or its item.
 */
#include "meta/workshop/WorkshopCell.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "meta/inventory/ItemTexts.h"
#include "ui/kit/ScreenParts.h"

namespace {

// What each kind shows of its item.
struct Look {
    bool level;        // the upgrade level
    bool levelAtZero;  // ... also at level 0
    bool awaken;       // the awaken level (never for red items and artifacts)
    bool colourLook;   // the background and frame of the item's colour (else the template's)
    bool nameCaption;  // the caption names the item (else its kind)
};

// The braces fill Look by position, so a new flag or a changed order in Look must be matched in
// each row. ItemCraft, for example, reads as no level, no awaken level, the colour's look and the
// item's name. A value outside the enum gets all flags false.
Look LookOf(WorkshopCell::Kind kind) {
    switch (kind) {
        case WorkshopCell::Kind::ItemAwaken:
        case WorkshopCell::Kind::ItemEnhance:
            return {true, false, true, true, false};
        case WorkshopCell::Kind::ItemCraft:
            return {false, false, false, true, true};
        case WorkshopCell::Kind::ItemUpgradeArtifact:
            return {true, true, false, false, false};
    }
    return {};
}

}  // namespace

void WorkshopCell::Fields(engine::FieldVisitor& f) {
    ItemCell::Fields(f);
    f("kind", kind);
    f("mark", mark);
    f("btnRemove", btnRemove);
    f("colorItem", colorItem);
    f("levelID", levelID);
    f("typeItem", typeItem);
    f("idColor", idColor);
    f("heroID", heroID);
}

void WorkshopCell::Awake() {
    // The tap uses a Button on the cell's own object, if there is one.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { OnclickMySelf(); });
    ravude::ui::OnTap(btnRemove, this, &WorkshopCell::OnclickRemoveMySelf);
    ShowMark(false);
}

// Returns null when the template or the parent is missing, so callers must test the result. The
// scale is reset so that each copy starts at 1 under its new parent.
WorkshopCell* WorkshopCell::Make(const engine::Ref<WorkshopCell>& cellTemplate, engine::GameObject* parent) {
    const WorkshopCell* original = cellTemplate.Get();
    if (!original || !parent) return nullptr;
    engine::GameObject* made = engine::Engine::Current().Instantiate(original->gameObject());
    made->transform()->SetParent(parent->transform(), false);
    made->transform()->SetLocalScale({1, 1, 1});
    return made->GetComponent<WorkshopCell>();
}

// Emptying the list alone would leave the objects in the scene, so they are destroyed first; a ref
// whose cell is already gone is skipped.
void WorkshopCell::Clear(std::vector<engine::Ref<WorkshopCell>>& cells) {
    for (auto& cell : cells)
        if (cell) engine::Destroy(cell->gameObject());
    cells.clear();
}

// The item is shared, not copied, so SetInfoAgain sees later changes to it. A null item clears
// item_ and returns before anything is redrawn.
void WorkshopCell::SetInfo(std::shared_ptr<ItemController> items) {
    item_ = std::move(items);
    if (!item_) return;
    ItemID = item_->ItemID;
    typeOfItem = item_->type;
    colorItem = item_->colour;
    levelID = item_->levelID;
    Show();
}

// Here levelID is an input, part of the key, whereas the other overload writes it. On a miss
// ItemID, typeOfItem and colorItem keep their former values, so callers should go by the result.
bool WorkshopCell::SetInfo() {
    item_ = DataController::Get().GetInfoItemBytype(typeItem, levelID, idColor, heroID);
    ravude::ui::SetActive(icon, item_ != nullptr);
    if (!item_) return false;
    ItemID = item_->ItemID;
    typeOfItem = item_->type;
    colorItem = item_->colour;
    Show();
    return true;
}

void WorkshopCell::Show() {
    const Look look = LookOf(kind);
    if (icon) {
        icon->SetSprite(ItemSprite(*item_));
        icon->gameObject()->SetActive(true);
    }
    if (look.colourLook) {
        // Sprite numbers run one above the colour: colour 0 takes 1 and colour 2 takes 3.
        if (bg) bg->SetSprite(BgSprite(item_->colour + 1));
        if (frame) frame->SetSprite(FrameSprite(item_->colour + 1));
    }
    ravude::ui::SetKey(caption, look.nameCaption ? ItemTexts::NameKey(*item_) : TypeKey(item_->type));
    // The label is switched by kind first and SetInfoAgain then refines it by level, so the order
    // matters: an ItemEnhance cell at level 0 is switched on here and hidden again by the next
    // call.
    ravude::ui::SetActive(level, look.level);
    SetInfoAgain();
    // Red items and artifacts skip this block, so their awaken label stays as it is. For the
    // others, awaken level 3 shows a star and 3.
    if (look.awaken && item_->type != kRedItemType && item_->type != kArtifactType && awaken) {
        awaken->gameObject()->SetActive(item_->levelAwaken >= 1);
        if (item_->levelAwaken >= 1) awaken->SetText("\u2605" + std::to_string(item_->levelAwaken));
    }
}

void WorkshopCell::SetInfoAgain() {
    const Look look = LookOf(kind);
    if (!item_ || !level || !look.level) return;
    // Level 0 shows as "+0" for ItemUpgradeArtifact and is hidden for ItemAwaken and ItemEnhance;
    // level 5 shows as "+5" for all three.
    const bool shown = look.levelAtZero || item_->levelItem >= 1;
    level->gameObject()->SetActive(shown);
    if (shown) level->SetText("+" + std::to_string(item_->levelItem));
}

void WorkshopCell::ShowMark(bool shown) {
    ravude::ui::SetActive(mark, shown);
}

void WorkshopCell::OnclickMySelf() {
    if (cellOwner && item()) cellOwner->CellTapped(*this);
}

void WorkshopCell::OnclickRemoveMySelf() {
    // The item test means the owner is not asked to take back a null item.
    if (cellOwner && item()) cellOwner->RemoveListUseToAwaken(item());
}

ENGINE_COMPONENT(WorkshopCell);
ENGINE_ENUM(WorkshopCell::Kind, ItemAwaken, ItemEnhance, ItemCraft, ItemUpgradeArtifact);
