/*
 * Draws one owned hero with the worn items, stats and power, and carries out equip, unequip and
 * workshop requests on the picked item. Start repairs the bag, builds the hero boxes and worn
 * cells once, then selects a hero through OnclickHero. A tap on a cell records the item in
 * _ItemPick and its kind in typeClick, which the action methods read, so the pick has to be set
 * before an action runs. Changes go through bag_rules on the shared DataController bag, and
 * AfterWornChange then redraws slots, bag and totals. SetTextInfo either writes the totals at once
 * or counts them up from the figures shown before.
 */
#include "meta/inventory/SystemInventoryController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/BagRules.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/IInventoryFrame.h"
#include "meta/inventory/IndexController.h"
#include "meta/inventory/ItemEquiped.h"
#include "meta/inventory/ItemNotEquip.h"
#include "meta/inventory/ObjItemController.h"
#include "meta/ravude/HeroLevel.h"
#include "meta/ravude/PickHero.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"
#include "meta/ravudeui/BoxHeroController.h"
#include "meta/ravudeui/DetailStatHero.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "meta/workshop/SystemAwakenItem.h"
#include "meta/workshop/SystemRefreshAffix.h"
#include "meta/workshop/SystemUpgradeArtifact.h"
#include "ui/kit/ScreenParts.h"

using ravude::ui::At;

namespace {
constexpr const char* kWornCell = "ui/inventory/ItemEquiped";

constexpr float kDetailScale = 0.84f;
// Where the detail panel stands: over the bag, or over the hero while items are marked for sale (the bag
// stays in view); the compare panel stands over the hero's slots.
constexpr engine::Vector2 kDetailAt{330, -6}, kDetailQuickSellAt{-300, -6}, kCompareAt{-300, -6};
const engine::Color kRise{0, 1, 0, 1};
const engine::Color kFall{1, 0, 0, 1};
}  // namespace

// The lookup runs on every call and the result is not kept. It can be null when no frame stands
// above this screen, so callers test it before use.
IInventoryFrame* SystemInventoryController::Frame() const {
    return gameObject()->GetInterfaceInParent<IInventoryFrame>(true);
}

// Gives 0 for a hero that is not owned and also for an id outside levelHero. With five levels
// stored, idHr 5 gives 0. The test for a negative id comes first because -1 cast to size_t would
// become a huge index.
int SystemInventoryController::Level() const {
    const auto& levels = GameManager::Get().levelHero;
    return idHr >= 0 && static_cast<size_t>(idHr) < levels.size() ? levels[static_cast<size_t>(idHr)] : 0;
}

// Pairs each bound member with the name the template uses for it, so renaming a string here means
// renaming it in the template too. Run-time state such as _ItemPick, typeClick and tweens_ is left
// out.
void SystemInventoryController::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("heroGrid", heroGrid);
    f("expBar", expBar);
    f("bagGrid", bagGrid);
    f("quickSellBar", quickSellBar);
    f("btnUpLevel", btnUpLevel);
    f("btnAddBag", btnAddBag);
    f("btnQuickSell", btnQuickSell);
    f("btnDetailStat", btnDetailStat);
    f("btnConfirmSell", btnConfirmSell);
    f("btnCancelSell", btnCancelSell);
    f("selectLight", selectLight);
    f("selectWorn", selectWorn);
    f("textName", textName);
    f("textLevel", textLevel);
    f("textExp", textExp);
    f("textEnergy", textEnergy);
    f("textPower", textPower);
    f("textCounter", textCounter);
    f("portrait", portrait);
    f("stars", stars);
    f("slots", slots);
    f("slotHints", slotHints);
    f("statValues", statValues);
    f("detailPanel", detailPanel);
    f("comparePanel", comparePanel);
    f("dragIcon", dragIcon);
}

// ------------------------------------------------------------------ start

void SystemInventoryController::Awake() {
    // Bound at creation: a tap may come before the screen's first frame.
    using ravude::ui::OnTap;
    OnTap(btnUpLevel, this, &SystemInventoryController::OnclickUpgradeLevelHero);
    OnTap(btnAddBag, this, &SystemInventoryController::OnclickBuySlotBag);
    OnTap(btnQuickSell, this, &SystemInventoryController::OnclickQuickSell);
    OnTap(btnDetailStat, this, &SystemInventoryController::OnclickDetailStat);
    OnTap(btnConfirmSell, this, &SystemInventoryController::OnclickConfirmQuickSell);
    OnTap(btnCancelSell, this, &SystemInventoryController::OnclickCancelQuickSell);
    // Either panel may be missing from the template. This screen is passed twice to SetOwner
    // because it fills both owner roles, and the panels' buttons come back here through them.
    for (DetailItemController* panel : {detailPanel.Get(), comparePanel.Get()}) {
        if (!panel) continue;
        panel->transform()->SetLocalScale({kDetailScale, kDetailScale, 1});
        panel->SetOwner(this, this);
    }
    if (detailPanel) detailPanel->compare = comparePanel;
    PlaceDetail(false);
}

void SystemInventoryController::Start() {
    // A stored bag may hold what no slot can show; it is put right before anything is drawn.
    bag_rules::Repair(DataController::Get().ItemBags);
    // The frame suggests the first hero. When Level() reports that hero as not owned or out of
    // range, hero 0 is tried instead, and OnclickHero still refuses hero 0 if it has no level.
    IInventoryFrame* frame = Frame();
    idHr = frame ? frame->FirstHero() : idHr;
    if (Level() < 1) idHr = 0;
    ravude::ui::SetActive(quickSellBar, false);
    if (dragIcon) dragIcon->gameObject()->SetActive(false);
    // Boxes and worn cells have to exist before OnclickHero, which marks the selected box in
    // boxHero_ and fills itemEquiped_. The bag and its counter follow once the hero is chosen.
    MakeHeroBoxes();
    MakeSlots();
    OnclickHero(idHr);
    InstanceItemStart();
    SettextNumberItem();
}

void SystemInventoryController::MakeHeroBoxes() {
    for (BoxHeroController* box : BoxHeroController::MakeList(heroGrid)) {
        const int id = box->idHr;
        if (box->textEnergy) box->textEnergy->gameObject()->SetActive(false);
        for (engine::GameObject* unused : {box->energyBar.Get(), box->picked.Get(), box->redDot.Get()})
            ravude::ui::SetActive(unused, false);
        // The listener holds its own copy of the hero id, so it does not reach back into the box
        // when tapped.
        if (auto* b = box->BtnClick()) b->onClick.AddListener(this, [this, id] { OnclickHero(id); });
        boxHero_.push_back(box);
    }
}

// Puts one worn cell into each of the nine slot frames. The position in slots, the slot's index
// and the position in itemEquiped_ are all the item type, so an item of type 3 belongs to slots[3]
// and itemEquiped_[3]. A missing frame or template leaves a null cell, which SetItemFollowHero and
// AfterUpgradeSuccess skip.
void SystemInventoryController::MakeSlots() {
    engine::GameObject* templ = engine::Engine::Current().resources().LoadTemplate(kWornCell);
    for (int type = 0; type < kSlots; ++type) {
        IndexController* slot = At(slots, type);
        if (!slot || !templ) continue;
        // A dropped worn item tells its own slot's frame by this mark.
        slot->gameObject()->SetTag(IndexController::kTag);
        slot->index = type;
        engine::GameObject* o = engine::Instantiate(templ, slot->transform());
        o->SetName("ItemEquiped");
        auto* cell = o->GetComponent<ItemEquiped>();
        cell->SetOwner(this);
        itemEquiped_[static_cast<size_t>(type)] = cell;
    }
}

// ------------------------------------------------------------------ hero

void SystemInventoryController::OnclickHero(int idHero) {
    if (idHero < 0 || !DataController::Get().GetHeroByID(idHero)) return;
    const auto& levels = GameManager::Get().levelHero;
    if (static_cast<size_t>(idHero) >= levels.size() || levels[static_cast<size_t>(idHero)] < 1) return;
    idHr = idHero;
    _InfoHero = DataController::Get().GetHeroByID(idHr);
    _HrStat = DataController::Get().GetStatHeroByID(idHr);
    // Running count-ups belong to the previous hero and would write over the new figures, so they
    // are stopped before SetTextInfo. A stopped count can leave its text green or red, which is
    // why the stat values are set back to white next.
    for (int& t : tweens_) {
        if (t) engine::Tweens::Current().Kill(t);
        t = 0;
    }
    for (auto& v : statValues)
        if (v) v->SetColor(engine::Color::White());
    ravude::ui::PlayEvent(pick_hero::VoiceEvent(idHr));
    for (auto& box : boxHero_) {
        if (!box) continue;
        const bool selected = box->idHr == idHr;
        ravude::ui::SetActive(box->selected, selected);
        box->transform()->SetLocalScale(selected ? engine::Vector3{1.1f, 1.1f, 1} : engine::Vector3{1, 1, 1});
        if (selected)
            box->checkCloseBtn();
        else
            box->checkOpenBtn();
    }
    const int quality = _InfoHero->quality;
    // Quality counts from 0 and lights one star more than its number: quality 2 lights stars 0, 1
    // and 2.
    for (size_t i = 0; i < stars.size(); ++i)
        ravude::ui::SetActive(stars[i], static_cast<int>(i) < quality + 1);
    if (portrait) portrait->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
    // Localized name keys count from 1 while picture names use the id itself, so hero 0 takes
    // Hero_name1 and iconHero-0. A levelQuality of 2 adds " +2" to the name.
    std::string name = ravude::ui::Localized("HeroDescription/Hero_name" + std::to_string(idHr + 1));
    if (_InfoHero->levelQuality >= 1) name += " +" + std::to_string(_InfoHero->levelQuality);
    ravude::ui::SetText(textName, name);
    SetItemFollowHero();
    SetTextInfo(0);
    HideSelectEquip();
    // SetTextInfo(0) has just computed _power without touching _lastPower. Copying it here makes
    // the next power count-up start from this hero's figure and not from the previous hero's.
    _lastPower = _power;
    // The level bar steps of the previous hero are stopped before the bar and energy are set for
    // the new one.
    chain_.Stop();
    SetClipExp();
    SetEnergy();
}

// Fills the worn cells from the bag, where an item's isUse holds the id of the hero wearing it.
// The cells are hidden first because the loop passes over a cell that already has an item. Items
// with a type outside 0 to 8 are skipped, as they have no cell to index.
void SystemInventoryController::SetItemFollowHero() {
    for (auto& cell : itemEquiped_)
        if (cell) cell->HideMySelf();
    for (const auto& item : DataController::Get().ItemBags) {
        if (!item || item->isUse != idHr || item->type < 0 || item->type >= kSlots) continue;
        ItemEquiped* cell = itemEquiped_[static_cast<size_t>(item->type)];
        if (!cell || cell->item()) continue;  // one item a slot; a second was repaired away at start
        cell->gameObject()->SetActive(true);
        cell->SetInfo(item);
    }
    // An empty slot names the kind of item it takes.
    for (int type = 0; type < kSlots; ++type) {
        ItemEquiped* cell = itemEquiped_[static_cast<size_t>(type)];
        ravude::ui::SetActive(At(slotHints, type), !cell || !cell->item());
    }
}

// Passes on _hrstat2, whose order is the one SetTextInfo lays out: attack, health, speed, crit,
// armor, anti-magic, attack speed points, dodge and timecd.
void SystemInventoryController::OnclickDetailStat() {
    IInventoryFrame* frame = Frame();
    if (!frame) return;
    if (auto* detail = ravude::ui::Screen::OpenOn<DetailStatHero>(frame->Anchor())) detail->SetText(_hrstat2);
}

// Recomputes the hero's totals and shows them. Type 0 writes the texts at once and makes the
// figures the new baseline in _hrstat2; another type counts up from that baseline and from
// _lastPower. Use 0 when the hero or the whole bag is redrawn, and 1 after a change the player
// should see as a rise or fall.
void SystemInventoryController::SetTextInfo(int type) {
    SetDataRavude data;
    data.SetDataInfo(idHr);
    const HeroTotals& s = data.Sums();
    if (auto stat = DataController::Get().GetStatHeroByID(idHr)) {
        // The shared stat row carries the totals for the stat detail and other readers.
        stat->hp = s.sumHp;
        stat->attack = s.sumAtk;
        stat->armor = s.sumArmor;
        stat->speed = s.sumSpeed;
        stat->atkSpeed = s.sumAtkSpeed;
        stat->crit = s.sumCrit;
        stat->antiMagic = s.sumAntiMagic;
        stat->dodge = s.sumDodge;
        stat->timecd = s.sumTimeCd;
    }
    ravude::ui::SetText(textLevel,
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(std::max(Level(), 1)));
    _power = SetPowerHero::PowerOf(s);
    // The order must match the statValues rows and the arguments of StatTexts. Attack speed is
    // turned into points here because the count-up works on this array, while StatTexts is given
    // the raw sum.
    const std::array<float, kStats> values{static_cast<float>(s.sumAtk),
                                           s.sumHp,
                                           s.sumSpeed,
                                           s.sumCrit,
                                           s.sumArmor,
                                           s.sumAntiMagic,
                                           SystemHeroController::AttackSpeedPoints(s.sumAtkSpeed),
                                           s.sumDodge,
                                           s.sumTimeCd};
    if (type == 0) {
        const std::vector<std::string> texts =
            SystemHeroController::StatTexts(s.sumAtk, s.sumHp, s.sumSpeed, s.sumCrit, s.sumArmor,
                                            s.sumAntiMagic, s.sumAtkSpeed, s.sumDodge, s.sumTimeCd);
        for (int i = 0; i < kStats; ++i)
            ravude::ui::SetText(At(statValues, i), texts[static_cast<size_t>(i)]);
        ravude::ui::SetText(textPower, std::to_string(_power));
        _hrstat2 = values;
        return;
    }
    // Row 8 carries the " %" ending. Row 2 and rows 5 to 8 keep decimals while counting; rows 0,
    // 1, 3 and 4 round to whole numbers unless the change is smaller than 1.
    for (int i = 0; i < kStats; ++i)
        CountUp(i, _hrstat2[static_cast<size_t>(i)], values[static_cast<size_t>(i)],
                i == kStats - 1 ? " %" : "", i == 2 || i >= 5);
    // Index kStats, one past the stat rows, stands for the power text, so tweens_ has ten entries.
    CountUp(kStats, static_cast<float>(_lastPower), static_cast<float>(_power), "", false);
}

// Animates one figure over kCountSeconds. tweens_[index] holds the id of the running tween, with 0
// for none, and a new count replaces a running one so that two never write to the same text. The
// baselines move to the new value when a count finishes, so a count restarted halfway begins again
// at the old baseline.
void SystemInventoryController::CountUp(int index, float from, float to, const std::string& suffix,
                                        bool twoDecimals) {
    engine::Text* text = index < kStats ? At(statValues, index) : textPower.Get();
    if (!text) return;
    int& slot = tweens_[static_cast<size_t>(index)];
    if (slot) engine::Tweens::Current().Kill(slot);
    slot = 0;
    // An unchanged figure starts no tween, color or sound.
    if (from == to) return;
    text->SetColor(to > from ? kRise : kFall);
    ravude::ui::PlayGroup("UISFX", "NumRoll2");
    // A change below 1 would show almost no movement in whole numbers. From 3.2 to 3.9 the
    // difference is 0.7, so decimals are used; from 100 to 120 the text runs through whole
    // numbers.
    const bool decimals = twoDecimals || std::fabs(to - from) < 1;
    engine::Ref<engine::Text> ref = text;
    auto show = [ref, suffix, decimals](float v) {
        if (!ref) return;
        // StatTexts is called with v in the speed place and entry 2, the speed text, is taken
        // back, so the running figure has the same format as the speed row.
        ref->SetText(decimals ? SystemHeroController::StatTexts(0, 0, v, 0, 0, 0, 0, 0, 0)[2] + suffix
                              : std::to_string(static_cast<long long>(std::lround(v))) + suffix);
    };
    engine::Tween t = engine::Tweens::Current()
                          .Between<float>(from, to, kCountSeconds, show)
                          .Easing(engine::Ease::Linear)
                          .Bind(gameObject());
    t.WhenDone([this, index, ref, to] {
        tweens_[static_cast<size_t>(index)] = 0;
        if (ref) ref->SetColor(engine::Color::White());
        if (index < kStats)
            _hrstat2[static_cast<size_t>(index)] = to;
        else
            _lastPower = _power;
    });
    slot = t.id();
}

// ------------------------------------------------------------------ picking

void SystemInventoryController::SetInfoItem(const std::shared_ptr<ItemController>& item,
                                            engine::GameObject* cell) {
    _ItemPick = item;
    _IconItemPick = cell;
    if (item) SelectLightItemRecommend(item->type);
}

// One light object serves all slots and is moved under the matching one. Its position and scale
// are reset after the move, and it becomes the last child so that it comes after the worn cell in
// the slot.
void SystemInventoryController::SelectLightItemRecommend(int type) {
    engine::GameObject* light = selectLight;
    IndexController* slot = At(slots, type);
    if (!light || !slot) return;
    light->transform()->SetParent(slot->transform(), false);
    if (auto* rt = light->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    light->transform()->SetLocalScale({1, 1, 1});
    light->transform()->SetAsLastSibling();
    light->SetActive(true);
}

DetailItemController* SystemInventoryController::DetailItem() const {
    return detailPanel.Get();
}

DetailItemController* SystemInventoryController::DetailItemEquipped() const {
    return comparePanel.Get();
}

// While quick selling, the detail panel stands at the same point as the compare panel, (-300, -6),
// so the two would cover each other if both were open.
void SystemInventoryController::PlaceDetail(bool quickSell) {
    if (detailPanel)
        if (auto* rt = detailPanel->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(quickSell ? kDetailQuickSellAt : kDetailAt);
    if (comparePanel)
        if (auto* rt = comparePanel->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(kCompareAt);
}

// Opens the detail panel for a bag item. It relies on _ItemPick from SetInfoItem and does not use
// the cell passed in. When the hero wears nothing of this type the compare panel is hidden, so it
// cannot keep showing an item from an earlier pick.
void SystemInventoryController::SetSelectItemNotEquip(engine::GameObject*) {
    ravude::ui::SetActive(selectWorn, false);
    typeClick = DetailItemController::kBagItem;
    if (!_ItemPick) return;
    // The item the hero wears in the same slot shows beside it for comparison.
    std::shared_ptr<ItemController> worn =
        bag_rules::Worn(DataController::Get().ItemBags, idHr, _ItemPick->type);
    if (comparePanel) {
        if (worn) {
            comparePanel->gameObject()->SetActive(true);
            comparePanel->SetInfomationItemCompare(worn);
        } else {
            comparePanel->gameObject()->SetActive(false);
        }
    }
    if (detailPanel) detailPanel->Open(_ItemPick->ItemID, typeClick);
}

// Opens the detail panel for a worn item. A comparison left from a bag item is closed first. The
// shared mark is moved under the given parent as its first child, unlike the slot light, which
// goes last.
void SystemInventoryController::SetSelectItemEquiped(engine::GameObject* parent) {
    if (comparePanel && comparePanel->gameObject()->activeSelf()) comparePanel->OnclickCloseCompare();
    engine::GameObject* mark = selectWorn;
    if (mark && parent) {
        mark->transform()->SetParent(parent->transform(), false);
        if (auto* rt = mark->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
        mark->transform()->SetLocalScale({1, 1, 1});
        mark->transform()->SetAsFirstSibling();
        mark->SetActive(true);
    }
    typeClick = DetailItemController::kWornItem;
    if (detailPanel && _ItemPick) detailPanel->Open(_ItemPick->ItemID, typeClick);
}

// Closes both panels and both marks. While quick sell is on, the pick is kept; otherwise it is
// dropped, so callers that still need the item must copy it first. DetailClosed also ends up here.
void SystemInventoryController::HideSelectEquip() {
    for (DetailItemController* panel : {detailPanel.Get(), comparePanel.Get()})
        if (panel) panel->gameObject()->SetActive(false);
    ravude::ui::SetActive(selectWorn, false);
    ravude::ui::SetActive(selectLight, false);
    isClick = false;
    if (!isQuickSell) {
        _ItemPick.reset();
        _IconItemPick = nullptr;
    }
}

void SystemInventoryController::OnclickHide() {
    // An open panel is closed through its own method so that it can do its own closing work.
    if (detailPanel && detailPanel->gameObject()->activeSelf()) return detailPanel->OnclickClose();
    HideSelectEquip();
}

// Looks the item up afresh by id, since the bag may have changed after the panel opened, and sets
// typeClick from the item itself: isUse -1 means it lies in the bag, any other value means a hero
// wears it. When the item is gone the selection is cleared and the caller stops.
bool SystemInventoryController::PickById(int itemId) {
    std::shared_ptr<ItemController> item = bag_rules::Find(DataController::Get().ItemBags, itemId);
    if (!item) {
        HideSelectEquip();
        return false;
    }
    _ItemPick = item;
    typeClick = item->isUse == -1 ? DetailItemController::kBagItem : DetailItemController::kWornItem;
    return true;
}

// PickById sets typeClick, and the version without arguments checks it again, so a request to
// equip an item that is already worn does nothing.
void SystemInventoryController::OnclickEquip(int ItemID) {
    if (PickById(ItemID)) OnclickEquip();
}

void SystemInventoryController::OnclickUnequip(int ItemID) {
    if (PickById(ItemID)) OnclickUnEquip();
}

void SystemInventoryController::OnclickSell(int ItemID) {
    if (PickById(ItemID)) OnclickSell();
}

namespace {
// Opens a workshop popup of the equipment screen for a bag item through the frame.
template <class Popup>
void OpenWorkshopPopup(SystemInventoryController& screen, IInventoryFrame* frame,
                       const std::shared_ptr<ItemController>& item) {
    // The popup type must offer _Inventory, pointParent and InitAwakenItem. The owner and parent
    // are set before InitAwakenItem runs, so the popup has them when it receives the item.
    if (!frame || !item) return;
    Popup* popup = ravude::ui::Screen::OpenOn<Popup>(frame->Anchor());
    if (!popup) return;
    popup->_Inventory.Set(&screen);
    popup->pointParent = frame->Anchor();
    frame->SetChild(popup->gameObject());
    popup->InitAwakenItem(item);
}
}  // namespace

void SystemInventoryController::OnclickAwaken(int ItemID) {
    if (!PickById(ItemID)) return;
    // Closing the panel can come back through DetailClosed to HideSelectEquip, which resets
    // _ItemPick. The local copy keeps the item for the popup; the two methods below do the same.
    auto item = _ItemPick;
    if (detailPanel) detailPanel->OnclickClose();
    OpenWorkshopPopup<SystemAwakenItem>(*this, Frame(), item);
}

void SystemInventoryController::OnclickUpgradeArtifact(int ItemID) {
    if (!PickById(ItemID)) return;
    auto item = _ItemPick;
    if (detailPanel) detailPanel->OnclickClose();
    OpenWorkshopPopup<SystemUpgradeArtifact>(*this, Frame(), item);
}

void SystemInventoryController::OnclickRefreshAffix(int ItemID) {
    if (!PickById(ItemID)) return;
    auto item = _ItemPick;
    if (detailPanel) detailPanel->OnclickClose();
    OpenWorkshopPopup<SystemRefreshAffix>(*this, Frame(), item);
}

// Rebuilds everything that depends on the bag, with the totals written at once and no count-up.
void SystemInventoryController::RefreshInventory() {
    InstanceItemStart();
    SetItemFollowHero();
    SetTextInfo(0);
    SettextNumberItem();
}

// Redraws the cells that hold this very object, compared by pointer and not by ItemID, and leaves
// the rest of the bag as it is. The totals count up to show the gain.
void SystemInventoryController::AfterUpgradeSuccess(const std::shared_ptr<ItemController>& item) {
    if (!item) return;
    for (auto& cell : itemEquiped_)
        if (cell && cell->item() == item) cell->SetInfoAgain();
    for (auto& cell : ListAllItem_)
        if (cell && cell->item() == item) cell->SetInfoAgain();
    SetTextInfo(1);
}

void SystemInventoryController::OnclickEquip() {
    if (!_ItemPick || typeClick != 0) return;
    auto& bag = DataController::Get().ItemBags;
    // The result steers the screen: above 0 is the number of a notice to show, below 0 closes the
    // selection without a message, and 0 means the item is now worn.
    const int refusal = bag_rules::Equip(bag, _ItemPick->ItemID, idHr, Level());
    if (refusal > 0) return ShowNoti(refusal);
    if (refusal < 0) return HideSelectEquip();
    AfterWornChange();
}

// Runs after the bag data has changed, as the redraw reads it. HideSelectEquip may drop _ItemPick,
// so nothing after it may rely on the pick.
void SystemInventoryController::AfterWornChange() {
    SetItemFollowHero();
    DeleteChild();
    SetItemNotEquipWhenRemove();
    HideSelectEquip();
    SetTextInfo(1);
    SettextNumberItem();
}

void SystemInventoryController::OnclickUnEquip() {
    if (!_ItemPick || typeClick != 1) return;
    // A full bag is reported before anything is changed, because the item taken off needs a free
    // slot.
    if (bag_rules::BagFull(DataController::Get().ItemBags, GameManager::Get().totalSlotBag))
        return ShowNoti(bag_rules::kNoticeFullBag);
    InstanceItemClose(_ItemPick);
}

// Takes an item off without needing a pick or typeClick, so it passes the capacity to Unequip
// itself. The reference may be _ItemPick, which AfterWornChange can reset, so item must not be
// read after that call. A positive result shows a notice and stops; other results lead to the
// redraw.
void SystemInventoryController::InstanceItemClose(const std::shared_ptr<ItemController>& item) {
    if (!item) return;
    const int refusal =
        bag_rules::Unequip(DataController::Get().ItemBags, item->ItemID, GameManager::Get().totalSlotBag);
    if (refusal > 0) return ShowNoti(refusal);
    AfterWornChange();
}

int SystemInventoryController::checkCountItem() const {
    return bag_rules::CountUnworn(DataController::Get().ItemBags);
}

int SystemInventoryController::SlotCapacity() const {
    return GameManager::Get().totalSlotBag;
}

// Without a frame the notice is dropped silently.
void SystemInventoryController::ShowNoti(int type) {
    if (IInventoryFrame* frame = Frame()) frame->ShowFrameNotice(type, 0, nullptr);
}

ObjItemController* SystemInventoryController::DragIcon() {
    return dragIcon.Get();
}

ENGINE_COMPONENT(SystemInventoryController);
