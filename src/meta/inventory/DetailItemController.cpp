/*
 * Fills the item detail panel from one item record and passes the player's taps on to the owning
 * screen. Open finds the item in the bag, Show binds it with its table entry, and the
 * SetInfomationItem family chooses which blocks to show by item type: 1 is the red item, 2 the
 * artifact, the others carry stats. Prices come from ItemUpgrade as a quote kept in quote_, which
 * the upgrade overlay can renew through Requote. While the overlay reports a running try, the
 * panel neither changes item nor closes by its own button.
 */
#include "meta/inventory/DetailItemController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/IDetailItemOwner.h"
#include "meta/inventory/ItemCell.h"
#include "meta/inventory/ItemPrices.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/inventory/UpgradeItemController.h"
#include "ui/kit/ScreenParts.h"

namespace {

using ravude::ui::At;
using ravude::ui::SetActive;
using ravude::ui::SetText;

constexpr float kOpenSeconds = 0.1f;
// The share of its full height the board unfolds from and folds back to.
constexpr float kFoldedHeight = 0.3f;
// The set steps' brown, lit or dimmed.
constexpr engine::Color kSetColour{125 / 255.0f, 78 / 255.0f, 59 / 255.0f, 1};
constexpr float kDimmedAlpha = 0.4f;

// The stat rows of the panel.
constexpr size_t kMain1 = 0, kMain2 = 1, kSub1 = 2, kSub2 = 3;

std::string StatSprite(int statIcon) {
    return "Ui/StatIcon" + std::to_string(statIcon);
}

// The table entry for the item's type, level, colour and hero; it becomes _itemBase, which the
// stat texts and the upgrade quote take as a plain pointer.
std::shared_ptr<ItemController> Entry(const ItemController& item) {
    return DataController::Get().GetInfoItemBytype(item.type, item.levelID, item.colour, item.heroID);
}

// Shows or hides each of the widgets given.
template <class... Refs>
void SetAllActive(bool shown, const Refs&... refs) {
    (SetActive(refs.Get(), shown), ...);
}

}  // namespace

void DetailItemController::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("content", content);
    f("headIcon", headIcon);
    f("headBg", headBg);
    f("headFrame", headFrame);
    f("textHeadLevel", textHeadLevel);
    f("textName", textName);
    f("textRequired", textRequired);
    f("textDes", textDes);
    f("normal", normal);
    f("red", red);
    f("artifact", artifact);
    f("setBlock", setBlock);
    f("awaken", awaken);
    f("textSpecial", textSpecial);
    f("textRed", textRed);
    f("statRows", statRows);
    f("statIcons", statIcons);
    f("statTexts", statTexts);
    f("textAffixes", textAffixes);
    f("setIcons", setIcons);
    f("setTexts", setTexts);
    f("textAwakenLevel", textAwakenLevel);
    f("textAwakenProgress", textAwakenProgress);
    f("textAwaken", textAwaken);
    f("textSellPrice", textSellPrice);
    f("awakenBar", awakenBar);
    f("awakenIcon", awakenIcon);
    f("buttons", buttons);
    f("bagButtons", bagButtons);
    f("wornButtons", wornButtons);
    f("btnEquip", btnEquip);
    f("btnSell", btnSell);
    f("btnUnequip", btnUnequip);
    f("btnUpgrade", btnUpgrade);
    f("btnAwaken", btnAwaken);
    f("btnUpgradeArtifact", btnUpgradeArtifact);
    f("btnRefreshAffix", btnRefreshAffix);
    f("upgrade", upgrade);
    f("upgradeIcon", upgradeIcon);
    f("upgradeBg", upgradeBg);
    f("upgradeFrame", upgradeFrame);
    f("materialIcon", materialIcon);
    f("textUpgradeLevel", textUpgradeLevel);
    f("textMaterial", textMaterial);
    f("textCoinPrice", textCoinPrice);
    f("textCoinRate", textCoinRate);
    f("textGemPrice", textGemPrice);
    f("textGemRate", textGemRate);
    f("material", material);
}

// Both arguments must stand for the same screen: the interface pointer is used only while the
// object reference still holds, so a mismatched pair would defeat the check in owner().
void DetailItemController::SetOwner(IDetailItemOwner* owner, engine::Object* ownerObject) {
    ownerPtr_ = owner;
    owner_ = ownerObject;
    if (upgrade) upgrade->panel = this;
}

bool DetailItemController::UpgradeBusy() const {
    return upgrade && upgrade->busy();
}

// Renews the quote against the current profile and redraws the prices with it. With no item bound,
// the previous quote comes back unchanged.
ItemUpgrade::Quote DetailItemController::Requote() {
    SetPriceUpgradeAndSell();
    return quote_;
}

// The reference is tested before the raw pointer is handed out. Callers must expect null and ask
// again each time rather than keep the result.
IDetailItemOwner* DetailItemController::owner() const {
    return owner_ ? ownerPtr_ : nullptr;
}

void DetailItemController::Awake() {
    // Bound at creation: a tap may come before the panel's first frame.
    using ravude::ui::OnTap;
    OnTap(btnClose, this, &DetailItemController::OnclickClose);
    OnTap(btnEquip, this, &DetailItemController::OnclickEquip);
    OnTap(btnSell, this, &DetailItemController::OnclickSell);
    OnTap(btnUnequip, this, &DetailItemController::OnclickUnequip);
    OnTap(btnUpgrade, this, &DetailItemController::OnclickBtnUpgrade);
    OnTap(btnAwaken, this, &DetailItemController::OnclickAwaken);
    OnTap(btnUpgradeArtifact, this, &DetailItemController::OnclickUpgradeArtifact);
    OnTap(btnRefreshAffix, this, &DetailItemController::OnclickRefreshAffix);
    // Set here as well as in SetOwner, so the overlay knows its panel whichever of the two runs
    // first.
    if (upgrade) upgrade->panel = this;
    SetActive(upgrade, false);
}

// The content is faded rather than deactivated while the board folds, so its texts wake with the panel
// and keep the colours the item gave them.
void DetailItemController::ShowContent(bool shown) {
    if (engine::CanvasGroup* group = content.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        // Input is switched together with the alpha; otherwise the invisible buttons could still
        // take taps while the board folds.
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

void DetailItemController::PreShow() {
    // Cleared for each showing, so a panel once closed as a compare panel reports its next
    // ordinary close to the owner again.
    compareClose_ = false;
    ShowContent(false);
}

void DetailItemController::OpenMotion(std::function<void()> shown) {
    // The height is set before the fold starts, so opening runs from 0.3 to 1 wherever an earlier
    // fold left the board.
    if (board) board->transform()->SetLocalScale({1, kFoldedHeight, 1});
    Fold(1, std::move(shown));
}

void DetailItemController::CloseMotion(std::function<void()> closed) {
    // Starts from the board's present height, so closing in the middle of the opening does not
    // jump.
    Fold(kFoldedHeight, std::move(closed));
}

void DetailItemController::OnClosed() {
    // A compare panel closes beside the main one, so its closing must not be reported as the end
    // of the detail view.
    if (!compareClose_)
        if (IDetailItemOwner* o = owner()) o->DetailClosed();
}

void DetailItemController::Fold(float to, std::function<void()> done) {
    auto& tweens = engine::Tweens::Current();
    tweens.Kill(tween_);  // a fold the other way stops where it stands
    // Without a board there is nothing to animate, but the callback still has to run or the
    // opening or closing would never finish.
    if (!board) return done();
    tween_ = tweens.ScaleYTo(board->transform(), to, kOpenSeconds)
                 .Easing(engine::Ease::OutSine)
                 .WhenDone(std::move(done))
                 .Bind(this)
                 .id();
}

// Shows the bag item with this ItemID; click is one of the typeClick values that pick the buttons.
// Both refusals come before the first change, so a false result leaves the panel on the item it
// had.
bool DetailItemController::Open(int ItemID, int click) {
    const auto& bag = DataController::Get().ItemBags;
    auto it =
        std::find_if(bag.begin(), bag.end(), [ItemID](const auto& i) { return i && i->ItemID == ItemID; });
    if (it == bag.end()) return false;
    if (UpgradeBusy()) return false;  // the running try ends on the item it was bound to
    // An overlay left open belongs to the previous item, so it is put away before the new one is
    // shown.
    ShowUpgrade(false);
    // Picked again while folding away: unfold instead of deactivating when the fold ends.
    if (gameObject()->activeSelf()) ShowAgain();
    gameObject()->SetActive(true);
    SetInfomationItem(*it, click);
    return true;
}

// Binds the item and its table entry together, so the two cannot come from different items. A null
// item clears both, and the callers stop there.
void DetailItemController::Show(const std::shared_ptr<ItemController>& item) {
    _ItemPick = item;
    _itemBase = item ? Entry(*item) : nullptr;
}

// The full view for the owner's screen. Each branch also hides the blocks of the other types,
// because the same panel is reused from item to item and would otherwise keep the last one's
// blocks.
void DetailItemController::SetInfomationItem(const std::shared_ptr<ItemController>& item, int click) {
    Show(item);
    if (!_ItemPick) return;
    typeClick = click;
    SetLevel();
    SetImage(upgradeIcon != nullptr);
    SetTextOther();
    const int type = _ItemPick->type;
    if (type == 1) {
        SetAllActive(false, setBlock, normal, textSpecial, awaken, btnAwaken, artifact, btnUpgradeArtifact,
                     btnRefreshAffix);
        SetTextSpecialRedItem();
    } else if (type == 2) {
        SetAllActive(false, setBlock, normal, textSpecial, red, btnAwaken, awaken);
        SetAllActive(true, btnUpgradeArtifact, btnRefreshAffix, artifact);
        SetTextArtiface();
    } else {
        SetAllActive(false, btnUpgradeArtifact, btnRefreshAffix, red, artifact);
        ShowStatBlocks();
        ShowAwakenButton();
        SetActive(normal, true);
    }
    SetBtn();
    // Comes after Show because the quote needs both the item and its table entry.
    SetPriceUpgradeAndSell();
}

// Special, main stats and, for set pieces (types 3 to 8), the set block.
void DetailItemController::ShowStatBlocks() {
    SetTextSpecial();
    SetState();
    // Type 0 also reaches this point but belongs to no set, so it gets the stats without the set
    // block.
    const bool setPiece = _ItemPick->type >= 3;
    SetActive(setBlock, setPiece);
    if (!setPiece) return;
    // Fills countSet, which SetCSSet reads to light the steps, so the order matters.
    checkSetItem();
    SetCSSet();
}

// An item not yet awakened shows the button in place of the awakening block. From level 1 the
// block appears, and the button stays only below the colour's cap, with an owner present and
// outside quick sell.
void DetailItemController::ShowAwakenButton() {
    const ItemController& item = *_ItemPick;
    if (item.levelAwaken < 1) {
        SetActive(btnAwaken, true);
        SetActive(awaken, false);
        return;
    }
    SetActive(awaken, true);
    SetCSAwaken();
    const bool atCap = item.levelAwaken >= GameManager::MaxAwakenLevel(item.colour);
    const IDetailItemOwner* o = owner();
    SetActive(btnAwaken, !atCap && o && !o->IsQuickSell());
}

// The compare, awakening and upgrade-tab panels: the item's look and blocks without the bag buttons.
void DetailItemController::SetInfomationItemCompare(const std::shared_ptr<ItemController>& item) {
    Show(item);
    if (!_ItemPick) return;
    // These panels have no use for the overlay's picture, so only the head is filled.
    SetImage(false);
    SetTextOther();
    const int type = _ItemPick->type;
    if (type == 1) {
        SetAllActive(false, setBlock, normal, textSpecial, awaken, artifact);
        SetTextSpecialRedItem();
    } else if (type == 2) {
        SetAllActive(false, setBlock, normal, textSpecial, red, awaken);
        SetActive(artifact, true);
        SetTextArtiface();
    } else {
        SetAllActive(false, artifact, red);
        ShowStatBlocks();
        SetActive(awaken, _ItemPick->levelAwaken >= 1);
        if (_ItemPick->levelAwaken >= 1) SetCSAwaken();
        SetActive(normal, true);
    }
}

// The compare view without the artifact block: an artifact shows just its head and common texts
// here.
void DetailItemController::SetInfomationItemAwaken(const std::shared_ptr<ItemController>& item) {
    SetInfomationItemCompare(item);
    if (_ItemPick && _ItemPick->type == 2) SetActive(artifact, false);
}

// The compare view plus the level cap, the second picture and the prices.
void DetailItemController::SetInfomationItemEnhance(const std::shared_ptr<ItemController>& item) {
    Show(item);
    if (!_ItemPick) return;
    SetLevel();
    SetInfomationItemCompare(item);
    if (_ItemPick->type == 1 || _ItemPick->type == 2) SetActive(btnAwaken, false);
    // Repeats the head and adds the upgrade picture, which the compare view left out.
    SetImage(true);
    SetPriceUpgradeAndSell();
}

// Refreshes the icon, the texts and the affix lines only. Which blocks are visible, the background
// and the frame stay as they were.
void DetailItemController::SetInfomationItemUpgradeArtifact(const std::shared_ptr<ItemController>& item) {
    Show(item);
    if (!_ItemPick) return;
    if (headIcon) headIcon->SetSprite(ItemCell::ItemSprite(*_ItemPick));
    SetTextOther();
    if (_ItemPick->type == 2) SetTextArtiface();
}

// Needs a bound item. Backgrounds and frames are numbered one above the colour, so colour 2 uses
// look 3. Without an owner only the icons change.
void DetailItemController::SetImage(bool second) {
    const ItemController& item = *_ItemPick;
    const int look = item.colour + 1;
    const bool screen = owner() != nullptr;
    auto fill = [&](engine::Image* icon, engine::Image* bg, engine::Image* frame) {
        if (icon) icon->SetSprite(ItemCell::ItemSprite(item));
        if (!screen) return;
        if (bg) bg->SetSprite(ItemCell::BgSprite(look));
        if (frame) frame->SetSprite(ItemCell::FrameSprite(look));
    };
    fill(headIcon, headBg, headFrame);
    if (second) fill(upgradeIcon, upgradeBg, upgradeFrame);
}

void DetailItemController::SetTextOther() {
    const ItemController& item = *_ItemPick;
    SetText(textName, ItemTexts::Name(item));
    SetText(textDes, ItemTexts::Description(item));
    engine::Text* required = textRequired.Get();
    SetText(required, ItemTexts::RequiredText(item));
    if (const IDetailItemOwner* o = owner(); o && required) {
        const auto& levels = GameManager::Get().levelHero;
        const int hero = o->SelectedHero();
        // A hero index outside the level list counts as level 0, so a requirement of 1 or more is
        // then drawn in red.
        const int level =
            hero >= 0 && static_cast<size_t>(hero) < levels.size() ? levels[static_cast<size_t>(hero)] : 0;
        required->SetColor(item.requied > level ? engine::Color{1, 0, 0, 1} : engine::Color::White());
    }
    // Level 0 gives an empty text instead of "+0", and level 3 gives "+3".
    const std::string levelText = item.levelItem < 1 ? "" : "+" + std::to_string(item.levelItem);
    SetText(textUpgradeLevel, levelText);
    SetText(textHeadLevel, levelText);
    SetActive(textHeadLevel, item.levelItem >= 1);
}

void DetailItemController::SetTextSpecialRedItem() {
    SetActive(red, true);
    SetText(textRed, ItemTexts::RedItemText(_ItemPick->levelID));
}

void DetailItemController::SetTextArtiface() {
    ItemController& item = *_ItemPick;
    for (int k = 0; k < 5; ++k) {
        const size_t at = static_cast<size_t>(k);
        // Ids and values are read in pairs, so the shorter list ends the loop: three ids with five
        // values fill rows 0 to 2.
        if (at >= item.idArtifact.size() || at >= item.attributeArtifact.size()) break;
        // The item's upgrade level decides whether an affix counts as revealed, and the text is
        // built accordingly.
        const std::string text = ItemTexts::AffixText(k, item.idArtifact[at], item.attributeArtifact[at],
                                                      ItemTexts::AffixRevealed(k, item.levelItem));
        if (!text.empty()) SetText(At(textAffixes, at), text);
    }
}

// The first sub stat is filled for each item that gets here. The second one and the special line
// belong to colour 2, and their widgets are hidden for other colours.
void DetailItemController::SetTextSpecial() {
    const ItemController& item = *_ItemPick;
    auto sub = [&](size_t row, int id) {
        const int statIcon = ItemTexts::SubStatIcon(id);
        if (auto* i = At(statIcons, row); i && statIcon >= 0) i->SetSprite(StatSprite(statIcon));
        const std::string text = ItemTexts::SubStatText(id, item);
        if (!text.empty()) SetText(At(statTexts, row), text);
    };
    sub(kSub1, item.idSubStat);
    const bool second = item.colour == 2;
    SetActive(textSpecial, second);
    SetActive(At(statRows, kSub2), second);
    if (!second) return;
    sub(kSub2, item.idSubStat2);
    SetText(textSpecial, ItemTexts::SpecialText(item.idSpecial, item.percentSpecial));
}

void DetailItemController::SetState() {
    const auto icons = ItemTexts::MainStatIcons(_ItemPick->type, _ItemPick->heroID);
    SetStat(1, icons[0]);
    SetStat(2, icons[1]);
}

// Slot 1 goes to the first main row and slot 2 to the second. Only the second row is hidden when
// its icon is negative, as an item may have a single main stat.
void DetailItemController::SetStat(int slot, int statIcon) {
    const size_t row = slot == 2 ? kMain2 : kMain1;
    if (slot == 2) SetActive(At(statRows, row), statIcon >= 0);
    if (statIcon < 0) return;
    if (auto* i = At(statIcons, row)) i->SetSprite(StatSprite(statIcon));
    const std::string text = ItemTexts::MainStatText(statIcon, *_ItemPick, _itemBase.get());
    if (!text.empty()) SetText(At(statTexts, row), text);
}

void DetailItemController::checkSetItem() {
    const IDetailItemOwner* o = owner();
    // Counts for the hero selected on the owner's screen. With no owner there is no hero to count
    // for, so the count is 0.
    countSet =
        o ? ItemTexts::CountSet(DataController::Get().ItemBags, o->SelectedHero(), _ItemPick->levelID) : 0;
}

void DetailItemController::SetCSSet() {
    const int levelID = _ItemPick->levelID;
    for (int i = 0; i < 3; ++i) {
        const size_t step = static_cast<size_t>(i);
        const int icon = ItemTexts::SetStepIcon(levelID, i);
        if (auto* pic = At(setIcons, step); pic && icon >= 0) pic->SetSprite(StatSprite(icon));
        if (auto* text = At(setTexts, step)) {
            engine::Color c = kSetColour;
            // Only the alpha changes: a reached step is drawn at 1 and one still out of reach at
            // 0.4, both in the same brown.
            c.a = ItemTexts::SetStepLit(i, countSet) ? 1.0f : kDimmedAlpha;
            text->SetColor(c);
            SetText(text, ItemTexts::SetStepText(levelID, i));
        }
    }
}

void DetailItemController::SetCSAwaken() {
    const ItemController& item = *_ItemPick;
    SetText(textAwakenLevel,
            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(item.levelAwaken));
    ravude::ui::SetBar(awakenBar, ItemTexts::AwakenFill(item));
    const std::string progress = ItemTexts::AwakenProgress(item);
    // An empty progress text hides its label, so the previous item's progress does not stay on
    // view.
    SetActive(textAwakenProgress, !progress.empty());
    if (!progress.empty()) SetText(textAwakenProgress, progress);
    // The icon table is indexed by item type, so the type is checked against both ends before the
    // lookup.
    if (item.type >= 0 && static_cast<size_t>(item.type) < ItemTexts::IdAwaken.size() && awakenIcon)
        awakenIcon->SetSprite(StatSprite(ItemTexts::IdAwaken[static_cast<size_t>(item.type)]));
    const std::string text = ItemTexts::AwakenText(item);
    if (!text.empty()) SetText(textAwaken, text);
}

// Takes the upgrade cap from the item's colour, so it has to be set again when another item is
// bound.
void DetailItemController::SetLevel() {
    if (_ItemPick) lvMax = ItemPrices::UpgradeLevelCap(_ItemPick->colour);
}

// Refreshes the quote and the sell price for the bound item first, then the upgrade prices where
// the item can be upgraded. Taps rely on quote_ being current, so this runs again before the
// overlay opens.
void DetailItemController::SetPriceUpgradeAndSell() {
    if (!_ItemPick) return;
    const ItemController& item = *_ItemPick;
    const GameManager& gm = GameManager::Get();
    quote_ = ItemUpgrade::QuoteFor(item, _itemBase.get(), gm);
    priceSell = ItemPrices::SellPrice(item);
    SetText(textSellPrice, "+" + std::to_string(priceSell));
    if (!ItemUpgrade::Upgradable(item)) return;  // red items and artifacts: prices stay as they were
    // At the cap, or with no price to offer, both prices read as the maximum and the rates are
    // emptied, so no earlier numbers remain.
    if (quote_.atCap || !quote_.priced) {
        SetActive(material, false);
        ravude::ui::SetKey(textCoinPrice, "UIText/txt_AUI_Max");
        ravude::ui::SetKey(textGemPrice, "UIText/txt_AUI_Max");
        SetText(textCoinRate, "");
        SetText(textGemRate, "");
        return;
    }
    priceUpgradeCoin = quote_.priceCoin;
    priceUpgradeGem = quote_.priceGem;
    percentCoin = quote_.percentCoin;
    percentGem = quote_.percentGem;
    SetText(textCoinPrice, ravude::ui::Count(priceUpgradeCoin));
    SetText(textGemPrice, ravude::ui::Count(priceUpgradeGem));
    SetText(textCoinRate, ItemTexts::RateText(percentCoin));
    SetText(textGemRate, ItemTexts::RateText(percentGem));
    // A negative kind means the upgrade asks for no material, and the row is hidden.
    SetActive(material, quote_.materialKind >= 0);
    if (quote_.materialKind >= 0) {
        // Material pictures are numbered from 100, so kind 2 loads Material102.
        if (materialIcon)
            materialIcon->SetSprite("ImageMaterial/Material" + std::to_string(100 + quote_.materialKind));
        SetText(textMaterial, ItemTexts::MaterialText(quote_.materialHeld, quote_.materialNeed));
    }
}

// Quick sell hides the whole button group; otherwise typeClick chooses between the bag item's
// buttons and the worn item's. The upgrade button is set separately, since types 1 and 2 have no
// upgrade of this kind.
void DetailItemController::SetBtn() {
    if (typeClick == kQuickSell) {
        SetActive(buttons, false);
    } else {
        SetActive(buttons, true);
        SetActive(bagButtons, typeClick == kBagItem);
        SetActive(wornButtons, typeClick == kWornItem);
    }
    SetActive(btnUpgrade, _ItemPick && _ItemPick->type != 1 && _ItemPick->type != 2);
}

void DetailItemController::OnclickClose() {
    if (UpgradeBusy()) return;  // a try is running: it ends on this panel
    ShowUpgrade(false);
    ShowContent(false);
    // The compare panel goes away with this one, through its own handler so that it does not
    // report to the owner.
    if (compare) compare->OnclickCloseCompare();
    Close();
}

void DetailItemController::OnclickCloseCompare() {
    ShowContent(false);
    // Must be set before Close, because OnClosed reads it to decide whether the owner is told.
    compareClose_ = true;
    Close();
}

void DetailItemController::OnclickBtnUpgrade() {
    if (!_ItemPick) return;
    if (compare) compare->OnclickCloseCompare();
    // Coins, gems or materials may have changed since the item was shown, so the decision below
    // rests on a new quote.
    SetPriceUpgradeAndSell();
    if (quote_.atCap || !quote_.priced) {
        // The owner shows the notice and the overlay stays shut, as there is no further level to
        // try for.
        if (IDetailItemOwner* o = owner()) o->ShowNoti(ItemUpgrade::kNoticeMaxUpgrade);
        return;
    }
    // Fills the overlay's picture before it becomes visible.
    SetImage(true);
    ShowUpgrade(true);
}

void DetailItemController::ShowUpgrade(bool shown) {
    // The overlay's own close button stands for the panel's while it is open.
    SetActive(upgrade, shown);
    SetActive(btnClose, !shown);
}

namespace {
// Runs an owner action for the item on show, or nothing when the owner or the item is missing. The
// action gets the ItemID rather than the record, so the owner looks the item up in the bag itself.
template <class Call>
void ForShown(DetailItemController& panel, Call call) {
    IDetailItemOwner* o = panel.owner();
    if (o && panel.item()) call(*o, panel.item()->ItemID);
}
}  // namespace

// The panel does not touch the item here. The owner carries out the change and decides what is
// shown afterwards.
void DetailItemController::OnclickEquip() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickEquip(id); });
}
void DetailItemController::OnclickUnequip() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickUnequip(id); });
}
void DetailItemController::OnclickSell() {
    // The comparison ends as soon as a sale is asked for, before the owner hears of it.
    if (compare) compare->OnclickCloseCompare();
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickSell(id); });
}
void DetailItemController::OnclickAwaken() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickAwaken(id); });
}
void DetailItemController::OnclickUpgradeArtifact() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickUpgradeArtifact(id); });
}
void DetailItemController::OnclickRefreshAffix() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickRefreshAffix(id); });
}

ENGINE_COMPONENT(DetailItemController);
