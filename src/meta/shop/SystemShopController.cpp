/*
 * Wires the shop's buttons to handlers that put each request to a rule module and then draw the
 * outcome. Awake makes the connections once, and PreShow brings boards, tab, offers, marks and
 * count-down up to date before the screen is shown. A purchase handler lets the rules work on
 * GameManager, then shows either a notice or the result. idChest and _idEnergy carry a choice from
 * the tap that opens a board to the tap that confirms it. New store purchases and restored ones
 * both end in ShowGrant.
 */
#include "meta/shop/SystemShopController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/ItemsRefresh.h"
#include "game/profile/GameManager.h"
#include "meta/shop/ChestRules.h"
#include "meta/shop/InfoBuyItem.h"
#include "meta/shop/ItemShopRules.h"
#include "meta/shop/OpenChest.h"
#include "meta/shop/PackGrants.h"
#include "meta/shop/ShopBoosts.h"
#include "meta/shop/ShopOfferCell.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/ShopRules.h"
#include "meta/shop/StoreSale.h"
#include "services/Payment.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/MenuDots.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/DialogInfoMaterial.h"

namespace {

constexpr int kComingSoonNotice = 2;

}  // namespace

// The strings are the names under which the template binds these members, so a renamed string
// loses its widget. typeClickShop, pointParent and _Main are absent because OpenOnTab and SetMenu
// set them from code.
void SystemShopController::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnBack", btnBack);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoulStone", textSoulStone);
    f("textEnergy", textEnergy);
    f("tabButtons", tabButtons);
    f("tabMarks", tabMarks);
    f("systemAll", systemAll);
    f("_pointRedFacility", _pointRedFacility);
    f("itemS", itemS);
    f("textTime", textTime);
    f("chestButtons", chestButtons);
    f("InfoChest", InfoChest);
    f("nameChest", nameChest);
    f("DesChest", DesChest);
    f("BonusChest", BonusChest);
    f("textPriceChestOne", textPriceChestOne);
    f("textPriceChestTen", textPriceChestTen);
    f("btnOpenOne", btnOpenOne);
    f("btnOpenTen", btnOpenTen);
    f("btnRedItem", btnRedItem);
    f("btnArtifact", btnArtifact);
    f("btnCloseChest", btnCloseChest);
    f("energyButtons", energyButtons);
    f("InfoBuyEnergy", InfoBuyEnergy);
    f("textBuyEnergy", textBuyEnergy);
    f("btnEnergyYes", btnEnergyYes);
    f("btnEnergyNo", btnEnergyNo);
    f("gemButtons", gemButtons);
    f("bonusFirstPurChase", bonusFirstPurChase);
    f("btnRestore", btnRestore);
    f("btnFacilities", btnFacilities);
}

void SystemShopController::Awake() {
    using S = SystemShopController;
    using shop::OnEachTap;
    ravude::ui::OnTap(btnBack, this, &S::OnclickBack);
    OnEachTap(tabButtons, this, &S::OnclickBtnAllShop);
    // i is captured by value, so each button keeps its own cell number after the loop ends. An
    // unbound cell or button is skipped without shifting the others: with cell 3 missing, the
    // button of cell 4 still passes 4.
    for (size_t i = 0; i < itemS.size(); ++i)
        if (ShopOfferCell* cell = itemS[i].Get())
            if (engine::Button* b = cell->btnBuy.Get())
                b->onClick.AddListener(this, [this, i] { ShowUIBuyItem(static_cast<int>(i)); });
    for (size_t i = 0; i < itemS.size(); ++i)
        if (ShopOfferCell* cell = itemS[i].Get())
            if (engine::Button* b = cell->btnInfo.Get())
                b->onClick.AddListener(this, [this, i] { ShowInfoOffer(static_cast<int>(i)); });
    OnEachTap(chestButtons, this, &S::OnclickOpenChest);
    ravude::ui::OnTap(btnCloseChest, this, &S::OnclickCloseChest);
    // These buttons carry only the number of cards; which chest is meant comes from idChest, set
    // when its board was opened.
    if (btnOpenOne) btnOpenOne->onClick.AddListener(this, [this] { BuyChest(1); });
    if (btnOpenTen) btnOpenTen->onClick.AddListener(this, [this] { BuyChest(10); });
    ravude::ui::OnTap(btnRedItem, this, &S::OnclickOpenRedItem);
    ravude::ui::OnTap(btnArtifact, this, &S::OnclickOpenArtifact);
    OnEachTap(energyButtons, this, &S::OnclickBuyEnergy);
    ravude::ui::OnTap(btnEnergyYes, this, &S::OnclickOKBuyEnergy);
    ravude::ui::OnTap(btnEnergyNo, this, &S::OnclickCloseBuyEnergy);
    OnEachTap(gemButtons, this, &S::OnclickBuyGem);
    ravude::ui::OnTap(btnRestore, this, &S::OnclickRestore);
    ravude::ui::OnTap(btnFacilities, this, &S::OnclickFacilities);
}

// Falls back to the screen's own object, so popups and notices have a parent even when no menu
// supplied one.
engine::GameObject* SystemShopController::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

// FillFirst has to come before CheckBtnBuy, which hides cells that have no offer behind them.
// StartRenewal comes last and draws the cells once more, in case catching up with the clock
// changed the offers. Both boards are closed first so that one left open earlier does not
// reappear.
void SystemShopController::PreShow() {
    ravude::ui::SetActive(InfoChest.Get(), false);
    ravude::ui::SetActive(InfoBuyEnergy.Get(), false);
    OnclickBtnAllShop(typeClickShop);
    item_shop::ItemShopRules(GameManager::Get(), services::Platform::Get().clock(), rolls_)
        .FillFirst(static_cast<int>(itemS.size()));
    CheckBtnBuy();
    SetFirstPurchase();
    SettextGemCoin();
    CheckPointRed();
    StartRenewal();
}

// Polls the totals each frame, so a change made by a popup or another screen shows up without any
// call to this one.
void SystemShopController::Update() {
    SettextGemCoin();
}

// The callback must run in either case: without a board there is nothing to slide, so it is called
// at once. Otherwise the board travels from x 2000 to 0 in half a second and the slide takes over
// the callback.
void SystemShopController::OpenMotion(std::function<void()> shown) {
    engine::RectTransform* rt = board.Get();
    if (!rt) return shown();
    ravude::ui::SlideBoardX(rt, kSlideFrom, 0, kSlideIn, engine::Ease::OutSine, std::move(shown));
}

// Starts at the board's present x instead of 0, so closing in the middle of the opening slide does
// not make it jump. It leaves towards -2000, the side opposite to where it came from.
void SystemShopController::CloseMotion(std::function<void()> closed) {
    engine::RectTransform* rt = board.Get();
    if (!rt) return closed();
    ravude::ui::SlideBoardX(rt, rt->anchoredPosition().x, -kSlideFrom, kSlideOut, engine::Ease::Linear,
                            std::move(closed));
}

// Refreshing waits until the shop has closed, when purchases made in it can have changed both the
// wallet and the dots. The menu is looked up through its Owner and may be absent.
void SystemShopController::OnClosed() {
    if (IMainMenu* menu = _Main.Get()) {
        menu->RefreshWallet();
        menu->RefreshDots();
    }
}

void SystemShopController::OnclickBack() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    Close();
}

// Peels off one layer per press: the chest board, the energy confirmation, the board of the boosts
// tab, and only then the shop itself. Each return keeps a single press from closing two layers.
void SystemShopController::Back() {
    if (InfoChest && InfoChest->activeSelf()) return OnclickCloseChest();
    if (InfoBuyEnergy && InfoBuyEnergy->activeSelf()) return OnclickCloseBuyEnergy();
    if (engine::GameObject* tab = ravude::ui::At(systemAll, shop::kTabBundles))
        if (auto* boosts = tab->GetComponent<ShopBoosts>(); boosts && boosts->BoardOpen())
            return boosts->OnclickNo();
    OnclickBack();
}

// OpenOnTab stores its number unchecked, so the range is enforced here: -1 or kTabs opens tab 0.
// The button of the open tab is made inactive and the others active again, which keeps exactly one
// tab selected.
void SystemShopController::OnclickBtnAllShop(int idBtn) {
    if (idBtn < 0 || idBtn >= shop::kTabs) idBtn = 0;
    for (size_t i = 0; i < systemAll.size(); ++i) {
        const bool on = static_cast<int>(i) == idBtn;
        ravude::ui::SetActive(systemAll[i].Get(), on);
        ravude::ui::SetActive(ravude::ui::At(tabMarks, i), on);
        if (engine::Button* b = ravude::ui::At(tabButtons, i)) b->SetInteractable(!on);
    }
}

void SystemShopController::SettextGemCoin() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSoulStone.Get(), ravude::ui::Count(gm.totalStone));
    ravude::ui::SetText(textEnergy.Get(), ravude::ui::Count(gm.totalEnergy));
}

// A mark stays visible while its pack's counter is below 1: a counter of 0 shows it, 1 hides it. A
// mark with no counter in the profile is hidden as well.
void SystemShopController::SetFirstPurchase() {
    const GameManager& gm = GameManager::Get();
    for (size_t i = 0; i < bonusFirstPurChase.size(); ++i)
        ravude::ui::SetActive(bonusFirstPurChase[i].Get(),
                              i < gm.FistBonusGem.size() && gm.FistBonusGem[i] < 1);
}

void SystemShopController::CheckPointRed() {
    ravude::ui::SetActive(_pointRedFacility.Get(),
                          ravude::ui::ShopDot(GameManager::Get(), services::Platform::Get().clock()));
}

void SystemShopController::SetChild(engine::GameObject* child) {
    ravude::ui::PlaceAt(child, Anchor());
}

void SystemShopController::ShowShopNotice(int number) {
    NotificeController::Open(noti_, Anchor(), number, NotificeController::Kind::Banner);
}

void SystemShopController::ShowToastKey(const std::string& key) {
    NotificeController::OpenText(noti_, Anchor(), ravude::ui::Localized(key), 0, 0);
}

// ------------------------------------------------------------------ item shop

void SystemShopController::CheckBtnBuy() {
    const auto& offers = DataController::Get().ListItemRefresh;
    for (size_t i = 0; i < itemS.size(); ++i)
        if (ShopOfferCell* cell = itemS[i].Get()) {
            // With 14 cells and 10 offers, cells 10 to 13 are hidden, and they return once the
            // list is long enough. A null entry leaves its cell visible but does not repaint it.
            ravude::ui::SetActive(cell->gameObject(), i < offers.size());
            if (i < offers.size() && offers[i]) cell->SetImage(*offers[i]);
        }
}

void SystemShopController::OfferBought() {
    CheckBtnBuy();
    SettextGemCoin();
}

// Opens the purchase dialog only for a cell that has an offer still on sale; a tap on a sold-out
// one does nothing.
void SystemShopController::ShowUIBuyItem(int cell) {
    const auto& offers = DataController::Get().ListItemRefresh;
    if (cell < 0 || static_cast<size_t>(cell) >= offers.size() ||
        offers[static_cast<size_t>(cell)]->soldOut != 0)
        return;
    if (InfoBuyItem* dialog = Screen::OpenOn<InfoBuyItem>(Anchor())) {
        // Owner and offer are filled in before SetChild puts the dialog in place and shows it.
        dialog->owner = this;
        dialog->itemRf = offers[static_cast<size_t>(cell)];
        SetChild(dialog->gameObject());
    }
}

// Unlike buying, this ignores soldOut, so the goods of a sold-out offer can still be looked at.
void SystemShopController::ShowInfoOffer(int cell) {
    const auto& offers = DataController::Get().ListItemRefresh;
    if (cell < 0 || static_cast<size_t>(cell) >= offers.size() || !offers[static_cast<size_t>(cell)]) return;
    ShowInfoItem(InfoBuyItem::RewardCodeOf(*offers[static_cast<size_t>(cell)]));
}

void SystemShopController::ShowInfoItem(int id) {
    if (auto* dialog = Screen::OpenOn<DialogInfoMaterial>(gameObject())) dialog->ShowDialog(id, 0, false);
}

// The old routine is stopped first; otherwise reopening the shop would leave two of them ticking
// the same timeCD, and it would run down twice as fast. An empty result from CatchUp means there
// is nothing to count, so the timer is hidden and no routine starts.
void SystemShopController::StartRenewal() {
    if (renewal_) StopCoroutine(renewal_);
    renewal_ = 0;
    const std::optional<int> left =
        item_shop::ItemShopRules(GameManager::Get(), services::Platform::Get().clock(), rolls_)
            .CatchUp(static_cast<int>(itemS.size()));
    CheckBtnBuy();
    if (!left) {
        ravude::ui::SetActive(textTime.Get(), false);
        return;
    }
    timeCD = *left;
    renewal_ = StartCoroutine(RunRenewal());
}

// The first tick and text come before the first wait, so the timer is right as soon as the routine
// runs. The loop has no exit of its own: StartRenewal ends it through renewal_. The rules object
// is built anew for each tick, which is why the remaining seconds are kept in timeCD.
engine::Routine SystemShopController::RunRenewal() {
    for (;;) {
        // Kept for comparison, because a growing count-down is the sign of a new period: 5
        // followed by 4 is plain counting, while 0 followed by 3600 redraws the cells.
        const int before = timeCD;
        timeCD = item_shop::ItemShopRules(GameManager::Get(), services::Platform::Get().clock(), rolls_)
                     .Tick(timeCD, static_cast<int>(itemS.size()));
        if (timeCD > before) CheckBtnBuy();  // a new period: the offers were rolled
        SetTimerText();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void SystemShopController::SetTimerText() {
    ravude::ui::SetText(textTime.Get(), ravude::ui::Localized("UIText/txt_dialog_noti_refreshTime") +
                                            item_shop::TimerText(timeCD));
}

// ------------------------------------------------------------------ chests

void SystemShopController::OnclickOpenChest(int idC) {
    if (idC < 0 || idC >= chest::kChests) return;
    // Stored only after the range check, so BuyChest later works with a valid chest.
    idChest = idC;
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    ravude::ui::SetActive(InfoChest.Get(), true);
    ravude::ui::SetKey(nameChest.Get(), "UIText/txt_AUI_nameChest_" + std::to_string(idC));
    // Ids below kEquipmentChests are sold as one or ten cards and show two priced buttons. The red
    // and artifact chests each show a single button of their own, and their prices are not written
    // here.
    const bool equipment = idC < chest::kEquipmentChests;
    ravude::ui::SetKey(DesChest.Get(), equipment                 ? "UIText/txt_shop_chestDes"
                                       : idC == chest::kRedChest ? "UIText/txt_shop_chestDesRed"
                                                                 : "UIText/txt_shop_chestDesArtifact");
    if (engine::Text* bonus = BonusChest.Get()) {
        const chest::Bonus b = chest::BonusOf(idC, DataController::Get().Items);
        bonus->SetKey(b.key, b.args);
    }
    ravude::ui::SetActive(btnOpenOne.Get(), equipment);
    ravude::ui::SetActive(btnOpenTen.Get(), equipment);
    ravude::ui::SetActive(btnRedItem.Get(), idC == chest::kRedChest);
    ravude::ui::SetActive(btnArtifact.Get(), idC == chest::kArtifactChest);
    if (equipment) {
        ravude::ui::SetText(textPriceChestOne.Get(), std::to_string(chest::PriceOf(idC, 1).amount));
        ravude::ui::SetText(textPriceChestTen.Get(), std::to_string(chest::PriceOf(idC, 10).amount));
    }
}

void SystemShopController::OnclickCloseChest() {
    ravude::ui::PlayGroup("UISFX", "closePaperScroll");
    ravude::ui::SetActive(InfoChest.Get(), false);
}

// The board closes whatever the outcome. A notice of 0 means the chest was opened, a positive one
// is a refusal to be shown, and a negative one is a refusal that stays silent.
void SystemShopController::BuyChest(int cards) {
    ravude::ui::SetActive(InfoChest.Get(), false);
    const chest::Opening opening = chest::Buy(GameManager::Get(), rolls_, roller_, idChest, cards);
    if (opening.notice != 0) {
        if (opening.notice > 0) ShowShopNotice(opening.notice);
        return;
    }
    SettextGemCoin();
    if (OpenChest* scene = Screen::OpenOn<OpenChest>(Anchor())) {
        // The items are already settled by chest::Buy; the scene is only handed the result, before
        // SetChild shows it.
        scene->idChest = idChest;
        scene->items = opening.items;
        SetChild(scene->gameObject());
    }
}

// ------------------------------------------------------------------ energy

void SystemShopController::OnclickBuyEnergy(int idEnergy) {
    if (idEnergy < 0 || idEnergy >= static_cast<int>(shop::kEnergyOffers.size())) return;
    // Remembered for OnclickOKBuyEnergy, since the confirm button passes no number.
    _idEnergy = idEnergy;
    const shop::EnergyOffer& o = shop::kEnergyOffers[static_cast<size_t>(idEnergy)];
    if (textBuyEnergy)
        textBuyEnergy->SetKey(
            "UIText/txt_shop_buyEnergy",
            {ravude::ui::Count(o.energy), ravude::ui::Count(o.price),
             ravude::ui::Localized(o.gems ? "InfoMaterial/info_mat_1" : "InfoMaterial/info_mat_0")});
    ravude::ui::SetActive(InfoBuyEnergy.Get(), true);
}

void SystemShopController::OnclickOKBuyEnergy() {
    // The notice is read as in BuyChest: positive is shown, negative ends quietly, and 0 goes on
    // to the new totals and the reward display.
    const shop::EnergyPurchase p = shop::BuyEnergy(GameManager::Get(), _idEnergy);
    ravude::ui::SetActive(InfoBuyEnergy.Get(), false);
    if (p.notice > 0) return ShowShopNotice(p.notice);
    if (p.notice < 0) return;
    SettextGemCoin();
    GameManager::Get().GetYourNoReward(5, p.energy, Anchor());
}

void SystemShopController::OnclickCloseBuyEnergy() {
    ravude::ui::SetActive(InfoBuyEnergy.Get(), false);
}

// ------------------------------------------------------------------ gem packs and the store

void SystemShopController::OnclickBuyGem(int idGem) {
    if (idGem >= 0 && static_cast<size_t>(idGem) < packs::kGemPacks.size())
        ShowGrant(shop::BuyFromStore(packs::kGemPacks[static_cast<size_t>(idGem)], roller_));
    // Runs after every attempt, as a successful first purchase can use up the pack's bonus mark.
    SetFirstPurchase();
}

// Common end of every store result: a refusal becomes a toast and leaves the display alone, while
// a grant updates the totals and lists what was received.
void SystemShopController::ShowGrant(const packs::Grant& g) {
    if (g.refusal != packs::Refusal::None) return ShowToastKey(packs::MessageKey(g.refusal));
    SettextGemCoin();
    ShowRewards(g.granted.codes, g.granted.counts);
}

void SystemShopController::ShowRewards(const std::vector<int>& codes, const std::vector<int>& counts) {
    GameManager::Get().GetYourNoReward(codes, counts, Anchor());
}

// The store's verdict on the receipt is passed along with it, so packs::Redeem decides and a
// refusal comes back as an ordinary Grant.
void SystemShopController::Redeem(const services::Receipt& receipt) {
    ShowGrant(packs::Redeem(GameManager::Get(), services::Platform::Get().clock(), roller_, receipt,
                            services::Payment::Get().Verify(receipt)));
}

void SystemShopController::OnclickRestore() {
    // The store hands every past purchase again; only those never granted are.
    int granted = 0;
    // Taken as a copy, so the loop does not depend on the store's own list staying unchanged while
    // receipts are redeemed.
    const std::vector<services::Receipt> receipts = services::Payment::Get().issued();
    for (const services::Receipt& r : receipts) {
        // Looked up afresh for each receipt, so ids recorded by an earlier Redeem in this loop
        // count too.
        const auto& done = GameManager::Get()._listTransactionPack;
        if (std::find(done.begin(), done.end(), r.transactionId) != done.end()) continue;
        Redeem(r);
        // Counts receipts handed to Redeem, whatever came of them, since ShowGrant has already
        // reported each result. With three receipts and two ids on record, one is redeemed and the
        // toast below stays away.
        ++granted;
    }
    if (granted == 0) ShowToastKey(packs::MessageKey(packs::Refusal::AlreadyGranted));
    SetFirstPurchase();
}

// ------------------------------------------------------------------ facilities

void SystemShopController::OnclickFacilities() {
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(kFacilitiesTemplate);
    engine::Engine& e = engine::Engine::Current();
    // Checking for the file first turns an absent template into a notice instead of a failed load.
    if (!e.resources().Exists(path + ".json")) return ShowShopNotice(kComingSoonNotice);
    // The loaded template is the original; an instance of it is what goes under the anchor.
    if (engine::GameObject* original = e.resources().LoadTemplate(path)) SetChild(e.Instantiate(original));
}

ENGINE_COMPONENT(SystemShopController);
// Exposes the method by name to reflection, so renaming it also changes the name that bindings
// must use.
ENGINE_METHOD(SystemShopController, ShowInfoItem);
