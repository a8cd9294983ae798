/*
 * Shows the limited-time gift, counts its time down and sells it through the store. PreShow copies
 * the profile's current offer into offer_, and the rest of the screen works from that copy, with
 * -1 standing for no offer. SetTimeLimitGift compares it with the profile once a second and ends
 * the offer when the time is up. OnclickItem fills the info board for one piece, and OnclickBuy
 * hands the pack to shop::BuyFromStore and shows its result.
 */
#include "meta/shop/SystemLimitGift.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/shop/LimitGift.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/StoreSale.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/LimitedGiftController.h"

namespace {

constexpr ravude::ui::ScreenMotion kMotion{.openFrom = 0.1f,
                                           .openSeconds = 0.5f,
                                           .openEase = engine::Ease::Linear,
                                           .closeTo = 0.1f,
                                           .closeSeconds = 0.25f,
                                           .closeEase = engine::Ease::Linear};

std::string StatSprite(int statIcon) {
    return "Ui/StatIcon" + std::to_string(statIcon);
}

// Shows one main stat, or hides its icon when there is none. That happens for a negative icon
// number, which is never passed on to MainStatText, and for a stat whose text comes back empty.
void ShowStat(engine::Image* icon, engine::Text* text, int statIcon, const ItemController& piece) {
    const std::string line =
        statIcon >= 0 ? ItemTexts::MainStatText(statIcon, piece, nullptr) : std::string();
    ravude::ui::SetActive(icon, !line.empty());
    if (line.empty()) return;
    if (icon) icon->SetSprite(StatSprite(statIcon));
    ravude::ui::SetText(text, line);
}

}  // namespace

SystemLimitGift::SystemLimitGift() : Screen(kMotion) {}

void SystemLimitGift::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnBuy", btnBuy);
    f("btnClose", btnClose);
    f("textTime", textTime);
    f("textPriceBuy", textPriceBuy);
    f("textPriceSale", textPriceSale);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("currencies", currencies);
    f("ImageItemSell", ImageItemSell);
    f("pieceButtons", pieceButtons);
    f("Info", Info);
    f("ImageItem", ImageItem);
    f("CS1", CS1);
    f("CS2", CS2);
    f("nameItem", nameItem);
    f("textLevelRequiedInfo", textLevelRequiedInfo);
    f("textCs1", textCs1);
    f("textCs2", textCs2);
    f("CSSub", CSSub);
    f("textSubStat", textSubStat);
    f("btnCloseInfo", btnCloseInfo);
}

void SystemLimitGift::Awake() {
    ravude::ui::OnTap(btnBuy, this, &SystemLimitGift::OnclickBuy);
    ravude::ui::OnTap(btnClose, this, &SystemLimitGift::OnclickBack);
    ravude::ui::OnTap(btnCloseInfo, this, &SystemLimitGift::OnclickCloseInfo);
    shop::OnEachTap(pieceButtons, this, &SystemLimitGift::OnclickItem);
}

void SystemLimitGift::PreShow() {
    const GameManager& gm = GameManager::Get();
    // An id outside the offers becomes -1, so later code has a single value to test.
    offer_ = gm.idLimitGift >= 0 && gm.idLimitGift < shop::kLimitGiftOffers ? gm.idLimitGift : -1;
    ravude::ui::SetActive(Info.Get(), false);
    for (int piece = 0; piece < shop::kLimitGiftPieces; ++piece)
        if (engine::Image* image = ravude::ui::At(ImageItemSell, static_cast<size_t>(piece)))
            image->SetSprite(shop::LimitGiftPicture(offer_ < 0 ? 0 : offer_, piece));
    const size_t k = static_cast<size_t>(offer_ < 0 ? 0 : offer_);
    ravude::ui::SetActive(currencies.Get(), shop::kLimitGiftCoins[k] > 0);
    ravude::ui::SetText(textCoin.Get(), "x" + std::to_string(shop::kLimitGiftCoins[k]));
    ravude::ui::SetText(textGem.Get(), "x" + std::to_string(shop::kLimitGiftGems[k]));
    const std::string product = shop::LimitGiftProduct(offer_);
    // Without a product the two price labels keep the text they had.
    if (!product.empty()) {
        ravude::ui::SetText(textPriceBuy.Get(), shop::PriceText(product));
        ravude::ui::SetText(textPriceSale.Get(), shop::SaleText(product, kSaleTimes));
    }
    ravude::ui::SetActive(btnBuy.Get(), offer_ >= 0);
    // Called here so that the right time shows at once and the one-second wait starts afresh.
    SetTimeLimitGift();
}

void SystemLimitGift::Update() {
    // The wait is reset to a full second at each tick, so ticks come slightly late by the rest of
    // a frame. The shown time doesn't drift for it, since it is worked out anew from the
    // platform's clock.
    untilTick_ -= engine::Time::deltaTime();
    if (untilTick_ <= 0) SetTimeLimitGift();
}

// The time left, once a second; when it runs out the offer ends and its buy is refused.
void SystemLimitGift::SetTimeLimitGift() {
    untilTick_ = 1;
    GameManager& gm = GameManager::Get();
    // The profile may have lost this offer or moved on to another while the screen is open. The
    // clock then reads zero and the profile is left alone, so a newer offer isn't ended by this
    // screen.
    if (offer_ < 0 || gm.idLimitGift != offer_) {
        ravude::ui::SetText(textTime.Get(), LimitedGiftController::Clock(0));
        return;
    }
    const int64_t left = LimitedGiftController::SecondsLeft(gm, services::Platform::Get().clock());
    // Ends the offer in the profile while offer_ keeps its number: the next tick takes the branch
    // above, and a tap on buy still reaches BuyFromStore, which asks packs::CanSell before any
    // payment.
    if (left <= 0) gm.idLimitGift = -1;
    ravude::ui::SetText(textTime.Get(), LimitedGiftController::Clock(left));
}

void SystemLimitGift::OnclickItem(int id) {
    const chest::Card card = shop::LimitGiftPiece(offer_ < 0 ? 0 : offer_, id);
    const auto entry =
        DataController::Get().GetInfoItemBytype(card.typesItem, card.levelID, card.idColor, card.heroID);
    // A piece the data doesn't know closes the board instead of leaving the previous piece's
    // details on it.
    ravude::ui::SetActive(Info.Get(), entry != nullptr);
    if (!entry) return;
    // The piece as the pack gives it: a new item, at level 0.
    ItemController piece = *entry;
    // piece is a copy, so resetting its level doesn't touch the entry held by the data.
    piece.levelItem = 0;
    if (engine::Image* image = ImageItem.Get()) image->SetSprite("ImageItem/" + piece.nameImage);
    ravude::ui::SetText(nameItem.Get(), ItemTexts::Name(piece));
    ravude::ui::SetText(textLevelRequiedInfo.Get(), ItemTexts::RequiredText(piece));
    const std::array<int, 2> stats = ItemTexts::MainStatIcons(piece.type, piece.heroID);
    ShowStat(CS1.Get(), textCs1.Get(), stats[0], piece);
    ShowStat(CS2.Get(), textCs2.Get(), stats[1], piece);
    static const std::vector<int> kNone;
    // Types 0 to 8 have a list of possible sub stats; any other type gets the empty list, and the
    // loop below then hides all the rows.
    const std::vector<int>& subs = piece.type >= 0 && piece.type < 9
                                       ? SetDataItemsInGame::SubFollowType[static_cast<size_t>(piece.type)]
                                       : kNone;
    // Runs to the longer of the two lists so that rows left from the last piece are switched off:
    // with 5 rows and 3 sub stats, rows 0 to 2 are filled and 3 and 4 hidden. Sub stats beyond the
    // last row aren't shown.
    for (size_t line = 0; line < std::max(CSSub.size(), textSubStat.size()); ++line) {
        const bool shown = line < subs.size();
        engine::Image* icon = ravude::ui::At(CSSub, line);
        engine::Text* text = ravude::ui::At(textSubStat, line);
        ravude::ui::SetActive(icon, shown);
        ravude::ui::SetActive(text, shown);
        if (!shown) continue;
        if (icon) icon->SetSprite(StatSprite(ItemTexts::SubStatIcon(subs[line])));
        ravude::ui::SetText(text, ItemTexts::SubRangeText(subs[line], piece));
    }
}

// An open info board takes the first step back for itself; the screen closes on the next one.
void SystemLimitGift::Back() {
    if (Info && Info->activeSelf()) return OnclickCloseInfo();
    Close();
}

void SystemLimitGift::OnclickCloseInfo() {
    ravude::ui::SetActive(Info.Get(), false);
}

void SystemLimitGift::OnclickBuy() {
    if (offer_ < 0) return;
    const packs::Grant g = shop::BuyFromStore(shop::LimitGiftProduct(offer_), roller_);
    // After a refusal the buy button stays, so the player can try again.
    if (g.refusal != packs::Refusal::None) {
        NotificeController::OpenText(toast_, ToastParent(),
                                     ravude::ui::Localized(packs::MessageKey(g.refusal)), 0, 0);
        return;
    }
    // Hidden after the sale so that the pack isn't asked for a second time while the screen stays
    // open; PreShow decides anew at the next opening.
    ravude::ui::SetActive(btnBuy.Get(), false);
    NotificeController::OpenText(toast_, ToastParent(), ravude::ui::Localized("UIText/txt_event_itemToBag"),
                                 0, 0);
    // A grant may carry no item codes; the toast is then all that is shown.
    if (!g.granted.codes.empty())
        GameManager::Get().GetYourNoReward(g.granted.codes, g.granted.counts, ToastParent());
    // The sale changed the profile behind the menu, which has to be told to draw the wallet again.
    // The menu may be absent, hence the test.
    if (IMainMenu* menu = _main.Get()) menu->RefreshWallet();
}

// The menu gets to reconsider the offer as the screen closes, since idLimitGift may have become -1
// while it was open.
void SystemLimitGift::PreClose() {
    if (IMainMenu* menu = _main.Get()) menu->OfferLimitedGift();
}

ENGINE_COMPONENT(SystemLimitGift);
