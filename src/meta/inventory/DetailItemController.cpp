#include "meta/inventory/DetailItemController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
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

using ravude::ui::SetActive;
using ravude::ui::SetText;

constexpr float kOpenSeconds = 0.1f;
constexpr float kFoldedHeight = 0.3f;
// The set steps' brown, lit or dimmed.
constexpr engine::Color kSetColour{125 / 255.0f, 78 / 255.0f, 59 / 255.0f, 1};
constexpr float kDimmedAlpha = 0.4f;

// Widget paths under the panel.
constexpr const char* kAll = "Board/All";
constexpr const char* kNormal = "Board/All/Normal";
constexpr const char* kRed = "Board/All/Red";
constexpr const char* kArtifact = "Board/All/Artifact";
constexpr const char* kSet = "Board/All/Set";
constexpr const char* kAwaken = "Board/All/Awaken";
constexpr const char* kSpecial = "Board/All/Normal/Special";
constexpr const char* kButtons = "Board/All/Buttons";
constexpr const char* kBtnNotEquip = "Board/All/Buttons/NotEquip";
constexpr const char* kBtnEquip = "Board/All/Buttons/Equip";
constexpr const char* kBtnUpgrade = "Board/All/Buttons/BtnUpgrade";
constexpr const char* kBtnAwaken = "Board/All/Buttons/BtnAwaken";
constexpr const char* kBtnUpgradeArtifact = "Board/All/Buttons/BtnUpgradeArtifact";
constexpr const char* kUpgrade = "Upgrade";

std::string StatSprite(int statIcon) {
    return "Ui/StatIcon" + std::to_string(statIcon);
}

std::shared_ptr<ItemController> Entry(const ItemController& item) {
    return DataController::Get().GetInfoItemBytype(item.type, item.levelID, item.colour, item.heroID);
}

}  // namespace

engine::GameObject* DetailItemController::Find(const char* path) const {
    return ravude::ui::Child(gameObject(), path);
}

engine::Text* DetailItemController::Label(const char* path) const {
    return ravude::ui::Part<engine::Text>(gameObject(), path);
}

engine::Image* DetailItemController::Picture(const char* path) const {
    return ravude::ui::Part<engine::Image>(gameObject(), path);
}

void DetailItemController::SetOwner(IDetailItemOwner* owner, engine::Object* ownerObject) {
    ownerPtr_ = owner;
    owner_ = ownerObject;
    if (auto* up = ravude::ui::Part<UpgradeItemController>(gameObject(), kUpgrade)) up->panel = this;
}

ItemUpgrade::Quote DetailItemController::Requote() {
    SetPriceUpgradeAndSell();
    return quote_;
}

IDetailItemOwner* DetailItemController::owner() const {
    return owner_ ? ownerPtr_ : nullptr;
}

void DetailItemController::Awake() {
    auto listen = [this](const char* path, void (DetailItemController::*method)()) {
        if (auto* b = ravude::ui::Part<engine::Button>(gameObject(), path))
            b->onClick.AddListener(this, method);
    };
    listen("Board/BtnClose", &DetailItemController::OnclickClose);
    listen("Board/All/Buttons/NotEquip/BtnEquip", &DetailItemController::OnclickEquip);
    listen("Board/All/Buttons/NotEquip/BtnSell", &DetailItemController::OnclickSell);
    listen("Board/All/Buttons/Equip/BtnUnequip", &DetailItemController::OnclickUnequip);
    listen(kBtnUpgrade, &DetailItemController::OnclickBtnUpgrade);
    listen(kBtnAwaken, &DetailItemController::OnclickAwaken);
    listen(kBtnUpgradeArtifact, &DetailItemController::OnclickUpgradeArtifact);
    if (auto* up = ravude::ui::Part<UpgradeItemController>(gameObject(), kUpgrade)) up->panel = this;
    SetActive(Find(kUpgrade), false);
    ravude::ui::SetKey(Label("Upgrade/Window/Note"), "UIText/txt_noti_UpgradeIncreaseRate");
}

// The content is faded rather than deactivated while the board folds, so its texts wake with the panel
// and keep the colours the item gave them.
void DetailItemController::ShowContent(bool shown) {
    if (auto* group = ravude::ui::Part<engine::CanvasGroup>(gameObject(), kAll)) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

void DetailItemController::PreShow() {
    compareClose_ = false;
    ShowContent(false);
    if (engine::Transform* scroll = transform()->Find("Board/All/Scroll"))  // templates may have none
        if (auto* rect = scroll->gameObject()->GetComponent<engine::ScrollRect>())
            rect->SetNormalizedPosition({0, 1});
}

void DetailItemController::OpenMotion(std::function<void()> shown) {
    if (engine::GameObject* board = Find("Board")) board->transform()->SetLocalScale({1, kFoldedHeight, 1});
    Fold(1, std::move(shown));
}

void DetailItemController::CloseMotion(std::function<void()> closed) {
    Fold(kFoldedHeight, std::move(closed));
}

void DetailItemController::OnClosed() {
    if (!compareClose_)
        if (IDetailItemOwner* o = owner()) o->DetailClosed();
}

void DetailItemController::Fold(float to, std::function<void()> done) {
    engine::GameObject* board = Find("Board");
    auto& tweens = engine::Tweens::Current();
    tweens.Kill(tween_);  // a fold the other way stops where it stands
    if (!board) return done();
    tween_ = tweens.ScaleYTo(board->transform(), to, kOpenSeconds)
                 .Easing(engine::Ease::OutSine)
                 .WhenDone(std::move(done))
                 .Bind(this)
                 .id();
}

bool DetailItemController::Open(int ItemID, int click) {
    const auto& bag = DataController::Get().ItemBags;
    auto it =
        std::find_if(bag.begin(), bag.end(), [ItemID](const auto& i) { return i && i->ItemID == ItemID; });
    if (it == bag.end()) return false;
    auto* up = ravude::ui::Part<UpgradeItemController>(gameObject(), kUpgrade);
    if (up && up->busy()) return false;  // the running try ends on the item it was bound to
    ShowUpgrade(false);
    // Picked again while folding away: unfold instead of deactivating when the fold ends.
    if (gameObject()->activeSelf()) ShowAgain();
    gameObject()->SetActive(true);
    SetInfomationItem(*it, click);
    return true;
}

void DetailItemController::Show(const std::shared_ptr<ItemController>& item) {
    _ItemPick = item;
    _itemBase = item ? Entry(*item) : nullptr;
}

void DetailItemController::SetInfomationItem(const std::shared_ptr<ItemController>& item, int click) {
    Show(item);
    if (!_ItemPick) return;
    typeClick = click;
    SetLevel();
    SetImage(Picture("Upgrade/Window/Head/Icon") != nullptr);
    SetTextOther();
    const int type = _ItemPick->type;
    if (type == 1) {
        for (const char* p : {kSet, kNormal, kSpecial, kAwaken, kBtnAwaken, kArtifact, kBtnUpgradeArtifact})
            SetActive(Find(p), false);
        SetTextSpecialRedItem();
    } else if (type == 2) {
        for (const char* p : {kSet, kNormal, kSpecial, kRed, kBtnAwaken, kAwaken}) SetActive(Find(p), false);
        SetActive(Find(kBtnUpgradeArtifact), true);
        SetActive(Find(kArtifact), true);
        SetTextArtiface();
    } else {
        for (const char* p : {kBtnUpgradeArtifact, kRed, kArtifact}) SetActive(Find(p), false);
        ShowStatBlocks();
        ShowAwakenButton();
        SetActive(Find(kNormal), true);
    }
    SetBtn();
    SetPriceUpgradeAndSell();
}

// Special, main stats and, for set pieces (types 3 to 8), the set block.
void DetailItemController::ShowStatBlocks() {
    SetTextSpecial();
    SetState();
    const bool setPiece = _ItemPick->type >= 3;
    SetActive(Find(kSet), setPiece);
    if (!setPiece) return;
    checkSetItem();
    SetCSSet();
}

void DetailItemController::ShowAwakenButton() {
    const ItemController& item = *_ItemPick;
    if (item.levelAwaken < 1) {
        SetActive(Find(kBtnAwaken), true);
        SetActive(Find(kAwaken), false);
        return;
    }
    SetActive(Find(kAwaken), true);
    SetCSAwaken();
    const bool atCap = item.levelAwaken >= GameManager::MaxAwakenLevel(item.colour);
    const IDetailItemOwner* o = owner();
    SetActive(Find(kBtnAwaken), !atCap && o && !o->IsQuickSell());
}

// The compare, awakening and upgrade-tab panels: the item's look and blocks without the bag buttons.
void DetailItemController::SetInfomationItemCompare(const std::shared_ptr<ItemController>& item) {
    Show(item);
    if (!_ItemPick) return;
    SetImage(false);
    SetTextOther();
    const int type = _ItemPick->type;
    if (type == 1) {
        for (const char* p : {kSet, kNormal, kSpecial, kAwaken, kArtifact}) SetActive(Find(p), false);
        SetTextSpecialRedItem();
    } else if (type == 2) {
        for (const char* p : {kSet, kNormal, kSpecial, kRed, kAwaken}) SetActive(Find(p), false);
        SetActive(Find(kArtifact), true);
        SetTextArtiface();
    } else {
        for (const char* p : {kArtifact, kRed}) SetActive(Find(p), false);
        ShowStatBlocks();
        SetActive(Find(kAwaken), _ItemPick->levelAwaken >= 1);
        if (_ItemPick->levelAwaken >= 1) SetCSAwaken();
        SetActive(Find(kNormal), true);
    }
}

void DetailItemController::SetInfomationItemAwaken(const std::shared_ptr<ItemController>& item) {
    SetInfomationItemCompare(item);
    if (_ItemPick && _ItemPick->type == 2) SetActive(Find(kArtifact), false);
}

void DetailItemController::SetInfomationItemEnhance(const std::shared_ptr<ItemController>& item) {
    Show(item);
    if (!_ItemPick) return;
    SetLevel();
    SetInfomationItemCompare(item);
    if (_ItemPick->type == 1 || _ItemPick->type == 2) SetActive(Find(kBtnAwaken), false);
    SetImage(true);
    SetPriceUpgradeAndSell();
}

void DetailItemController::SetInfomationItemUpgradeArtifact(const std::shared_ptr<ItemController>& item) {
    Show(item);
    if (!_ItemPick) return;
    if (auto* icon = Picture("Board/All/Head/Icon")) icon->SetSprite(ItemCell::ItemSprite(*_ItemPick));
    SetTextOther();
    if (_ItemPick->type == 2) SetTextArtiface();
}

void DetailItemController::SetImage(bool second) {
    const ItemController& item = *_ItemPick;
    const int look = item.colour + 1;
    const bool screen = owner() != nullptr;
    auto fill = [&](const char* icon, const char* bg, const char* frame) {
        if (auto* i = Picture(icon)) i->SetSprite(ItemCell::ItemSprite(item));
        if (!screen) return;
        if (auto* b = Picture(bg)) b->SetSprite(ItemCell::BgSprite(look));
        if (auto* f = Picture(frame)) f->SetSprite(ItemCell::FrameSprite(look));
    };
    fill("Board/All/Head/Icon", "Board/All/Head/Bg", "Board/All/Head/Frame");
    if (second) fill("Upgrade/Window/Head/Icon", "Upgrade/Window/Head/Bg", "Upgrade/Window/Head/Frame");
}

void DetailItemController::SetTextOther() {
    const ItemController& item = *_ItemPick;
    SetText(Label("Board/All/Name"), ItemTexts::Name(item));
    SetText(Label("Board/All/Des"), ItemTexts::Description(item));
    engine::Text* required = Label("Board/All/Required");
    SetText(required, ItemTexts::RequiredText(item));
    if (const IDetailItemOwner* o = owner(); o && required) {
        const auto& levels = GameManager::Get().levelHero;
        const int hero = o->SelectedHero();
        const int level =
            hero >= 0 && static_cast<size_t>(hero) < levels.size() ? levels[static_cast<size_t>(hero)] : 0;
        required->SetColor(item.requied > level ? engine::Color{1, 0, 0, 1} : engine::Color::White());
    }
    engine::Text* level = Label("Board/All/Head/Level");
    const std::string levelText = item.levelItem < 1 ? "" : "+" + std::to_string(item.levelItem);
    SetText(Label("Upgrade/Window/Level"), levelText);
    SetText(level, levelText);
    SetActive(level ? level->gameObject() : nullptr, item.levelItem >= 1);
}

void DetailItemController::SetTextSpecialRedItem() {
    SetActive(Find(kRed), true);
    SetText(Label("Board/All/Red/Text"), ItemTexts::RedItemText(_ItemPick->levelID));
}

void DetailItemController::SetTextArtiface() {
    ItemController& item = *_ItemPick;
    for (int k = 0; k < 5; ++k) {
        const size_t at = static_cast<size_t>(k);
        if (at >= item.idArtifact.size() || at >= item.attributeArtifact.size()) break;
        const std::string text = ItemTexts::AffixText(k, item.idArtifact[at], item.attributeArtifact[at],
                                                      ItemTexts::AffixRevealed(k, item.levelItem));
        const std::string path = "Board/All/Artifact/Affix" + std::to_string(k + 1);
        if (!text.empty()) SetText(ravude::ui::Part<engine::Text>(gameObject(), path), text);
    }
}

void DetailItemController::SetTextSpecial() {
    const ItemController& item = *_ItemPick;
    auto sub = [&](const char* icon, const char* label, int id) {
        const int statIcon = ItemTexts::SubStatIcon(id);
        if (auto* i = Picture(icon); i && statIcon >= 0) i->SetSprite(StatSprite(statIcon));
        const std::string text = ItemTexts::SubStatText(id, item);
        if (!text.empty()) SetText(Label(label), text);
    };
    sub("Board/All/Normal/Sub1/Icon", "Board/All/Normal/Sub1/Text", item.idSubStat);
    const bool second = item.colour == 2;
    SetActive(Find(kSpecial), second);
    SetActive(Find("Board/All/Normal/Sub2"), second);
    if (!second) return;
    sub("Board/All/Normal/Sub2/Icon", "Board/All/Normal/Sub2/Text", item.idSubStat2);
    SetText(Label(kSpecial), ItemTexts::SpecialText(item.idSpecial, item.percentSpecial));
}

void DetailItemController::SetState() {
    const auto icons = ItemTexts::MainStatIcons(_ItemPick->type, _ItemPick->heroID);
    SetStat(1, icons[0]);
    SetStat(2, icons[1]);
}

void DetailItemController::SetStat(int slot, int statIcon) {
    const std::string base = std::string("Board/All/Normal/Main") + std::to_string(slot);
    if (slot == 2) SetActive(ravude::ui::Child(gameObject(), base), statIcon >= 0);
    if (statIcon < 0) return;
    if (auto* i = ravude::ui::Part<engine::Image>(gameObject(), base + "/Icon"))
        i->SetSprite(StatSprite(statIcon));
    const std::string text = ItemTexts::MainStatText(statIcon, *_ItemPick, _itemBase.get());
    if (!text.empty()) SetText(ravude::ui::Part<engine::Text>(gameObject(), base + "/Text"), text);
}

void DetailItemController::checkSetItem() {
    const IDetailItemOwner* o = owner();
    countSet =
        o ? ItemTexts::CountSet(DataController::Get().ItemBags, o->SelectedHero(), _ItemPick->levelID) : 0;
}

void DetailItemController::SetCSSet() {
    const int levelID = _ItemPick->levelID;
    for (int i = 0; i < 3; ++i) {
        const std::string step = "Board/All/Set/Step" + std::to_string(i + 1);
        const int icon = ItemTexts::SetStepIcon(levelID, i);
        if (auto* pic = ravude::ui::Part<engine::Image>(gameObject(), step + "/Icon"); pic && icon >= 0)
            pic->SetSprite(StatSprite(icon));
        if (auto* text = ravude::ui::Part<engine::Text>(gameObject(), step + "/Text")) {
            engine::Color c = kSetColour;
            c.a = ItemTexts::SetStepLit(i, countSet) ? 1.0f : kDimmedAlpha;
            text->SetColor(c);
            SetText(text, ItemTexts::SetStepText(levelID, i));
        }
    }
}

void DetailItemController::SetCSAwaken() {
    const ItemController& item = *_ItemPick;
    SetText(Label("Board/All/Awaken/Level"),
            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(item.levelAwaken));
    ravude::ui::SetBar(Find("Board/All/Awaken/Bar"), ItemTexts::AwakenFill(item));
    const std::string progress = ItemTexts::AwakenProgress(item);
    engine::Text* progressText = Label("Board/All/Awaken/Progress");
    SetActive(progressText ? progressText->gameObject() : nullptr, !progress.empty());
    if (!progress.empty()) SetText(progressText, progress);
    if (item.type >= 0 && static_cast<size_t>(item.type) < ItemTexts::IdAwaken.size())
        if (auto* icon = Picture("Board/All/Awaken/Icon"))
            icon->SetSprite(StatSprite(ItemTexts::IdAwaken[static_cast<size_t>(item.type)]));
    const std::string text = ItemTexts::AwakenText(item);
    if (!text.empty()) SetText(Label("Board/All/Awaken/Text"), text);
}

void DetailItemController::SetLevel() {
    if (_ItemPick) lvMax = ItemPrices::UpgradeLevelCap(_ItemPick->colour);
}

void DetailItemController::SetPriceUpgradeAndSell() {
    if (!_ItemPick) return;
    const ItemController& item = *_ItemPick;
    const GameManager& gm = GameManager::Get();
    quote_ = ItemUpgrade::QuoteFor(item, _itemBase.get(), gm);
    priceSell = ItemPrices::SellPrice(item);
    SetText(Label("Board/All/Sell/Price"), "+" + std::to_string(priceSell));
    engine::Text* coin = Label("Upgrade/Window/Coin/Price");
    engine::Text* gem = Label("Upgrade/Window/Gem/Price");
    engine::Text* coinRate = Label("Upgrade/Window/Coin/Rate");
    engine::Text* gemRate = Label("Upgrade/Window/Gem/Rate");
    engine::GameObject* material = Find("Upgrade/Window/Material");
    if (!ItemUpgrade::Upgradable(item)) return;  // red items and artifacts: prices stay as they were
    if (quote_.atCap || !quote_.priced) {
        SetActive(material, false);
        ravude::ui::SetKey(coin, "UIText/txt_AUI_Max");
        ravude::ui::SetKey(gem, "UIText/txt_AUI_Max");
        SetText(coinRate, "");
        SetText(gemRate, "");
        return;
    }
    priceUpgradeCoin = quote_.priceCoin;
    priceUpgradeGem = quote_.priceGem;
    percentCoin = quote_.percentCoin;
    percentGem = quote_.percentGem;
    SetText(coin, ravude::ui::Count(priceUpgradeCoin));
    SetText(gem, ravude::ui::Count(priceUpgradeGem));
    SetText(coinRate, ItemTexts::RateText(percentCoin));
    SetText(gemRate, ItemTexts::RateText(percentGem));
    SetActive(material, quote_.materialKind >= 0);
    if (quote_.materialKind >= 0) {
        if (auto* pic = Picture("Upgrade/Window/Material/Icon"))
            pic->SetSprite("ImageMaterial/Material" + std::to_string(100 + quote_.materialKind));
        SetText(Label("Upgrade/Window/Material/Text"),
                ItemTexts::MaterialText(quote_.materialHeld, quote_.materialNeed));
    }
}

void DetailItemController::SetBtn() {
    if (typeClick == kQuickSell) {
        SetActive(Find(kButtons), false);
    } else {
        SetActive(Find(kButtons), true);
        SetActive(Find(kBtnNotEquip), typeClick == kBagItem);
        SetActive(Find(kBtnEquip), typeClick == kWornItem);
    }
    SetActive(Find(kBtnUpgrade), _ItemPick && _ItemPick->type != 1 && _ItemPick->type != 2);
}

void DetailItemController::OnclickClose() {
    auto* up = ravude::ui::Part<UpgradeItemController>(gameObject(), kUpgrade);
    if (up && up->busy()) return;  // a try is running: it ends on this panel
    ShowUpgrade(false);
    ShowContent(false);
    if (compare) compare->OnclickCloseCompare();
    Close();
}

void DetailItemController::OnclickCloseCompare() {
    ShowContent(false);
    compareClose_ = true;
    Close();
}

void DetailItemController::OnclickBtnUpgrade() {
    if (!_ItemPick) return;
    if (compare) compare->OnclickCloseCompare();
    SetPriceUpgradeAndSell();
    if (quote_.atCap || !quote_.priced) {
        if (IDetailItemOwner* o = owner()) o->ShowNoti(ItemUpgrade::kNoticeMaxUpgrade);
        return;
    }
    SetImage(true);
    ShowUpgrade(true);
}

void DetailItemController::ShowUpgrade(bool shown) {
    // The overlay's own close button stands for the panel's while it is open.
    SetActive(Find(kUpgrade), shown);
    SetActive(Find("Board/BtnClose"), !shown);
}

namespace {
template <class Call>
void ForShown(DetailItemController& panel, Call call) {
    IDetailItemOwner* o = panel.owner();
    if (o && panel.item()) call(*o, panel.item()->ItemID);
}
}  // namespace

void DetailItemController::OnclickEquip() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickEquip(id); });
}
void DetailItemController::OnclickUnequip() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickUnequip(id); });
}
void DetailItemController::OnclickSell() {
    if (compare) compare->OnclickCloseCompare();
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickSell(id); });
}
void DetailItemController::OnclickAwaken() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickAwaken(id); });
}
void DetailItemController::OnclickUpgradeArtifact() {
    ForShown(*this, [](IDetailItemOwner& o, int id) { o.OnclickUpgradeArtifact(id); });
}

ENGINE_COMPONENT(DetailItemController);
