/*
 * Lists the facilities as rows that are either for sale or running, and collects from a running
 * one when it is ready. The rules object is built anew over the profile and the clock for each
 * use, and the rows only picture what it answers. PreShow sets what stays fixed in a row;
 * SetDayAll redraws the rest, once a second and after each purchase or collect. Pressing a mine
 * that is not running opens the buy board, and _typeBoard carries that choice from
 * OnclickBuyFacility to OnclickOK.
 */
#include "meta/events/ShopFacility.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventCells.h"
#include "meta/events/EventScreen.h"
#include "meta/events/EventTime.h"
#include "meta/shop/StoreSale.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace events {

namespace {

// Indexed by the number of a Facility, so the order must follow that enum. Each name completes a
// localisation key, so changing one changes which text is looked up.
constexpr std::array<const char*, FacilityRules::kFacilities> kNames = {"Gold", "Energy", "Soul", "SmallGem",
                                                                        "BigGem"};
// The buy board's mines, by board type.
constexpr std::array<Facility, 3> kBoardMines = {Facility::Soul, Facility::SmallGem, Facility::BigGem};

FacilityRules Rules() {
    return FacilityRules(GameManager::Get(), services::Platform::Get().clock());
}

}  // namespace

ShopFacility::ShopFacility() = default;

ShopFacility::~ShopFacility() = default;

void ShopFacility::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("facilityCell", facilityCell);
    f("facilityList", facilityList);
    f("InfoBuy", InfoBuy);
    f("_textNameFacility", _textNameFacility);
    f("_textDesFacility", _textDesFacility);
    f("_textPriceFacility", _textPriceFacility);
    f("btnBuyOK", btnBuyOK);
    f("btnBuyNo", btnBuyNo);
}

void ShopFacility::PreShow() {
    ravude::ui::OnTap(btnClose, this, &ShopFacility::OnclickClose);
    for (int i = 0; i < FacilityRules::kFacilities; ++i) {
        EventRow* row = EventRow::Make(facilityCell, facilityList.Get(), [this, i] { OnclickFacility(i); });
        if (!row) continue;
        rows_.emplace_back(row);
        row->SetTitleKey(std::string("UIText/txt_AUI_titleFacility_") + kNames[static_cast<size_t>(i)]);
        // The code and amount of a facility do not depend on its timer, so they are set once here
        // and not in SetDayAll.
        const FacilityInfo& info = FacilityRules::InfoOf(static_cast<Facility>(i));
        row->SetRewards({{info.code, info.amount}});
        row->SetDone(false);
        row->SetInfo([this, i] { ShowInfoFacility(i); });
    }
    // The buy board stays hidden until OnclickBuyFacility opens it.
    ravude::ui::SetActive(InfoBuy.Get(), false);
    ravude::ui::OnTap(btnBuyOK, this, &ShopFacility::OnclickOK);
    ravude::ui::OnTap(btnBuyNo, this, &ShopFacility::OnclickNo);
    // Needs the rows to exist; it also starts the one-second wait that Update counts down.
    SetDayAll();
}

void ShopFacility::Update() {
    tick_ -= engine::Time::deltaTime();
    if (tick_ > 0) return;
    SetDayAll();
}

// Every row from the stamps; the timers are read again once a second, so nothing drifts from the clock.
void ShopFacility::SetDayAll() {
    // Set to 1, not added to: no seconds are counted here, so a late frame only delays the redraw.
    // A redraw after a purchase or collect also starts a fresh second.
    tick_ = 1;
    const FacilityRules rules = Rules();
    for (size_t i = 0; i < rows_.size(); ++i) {
        EventRow* row = rows_[i].Get();
        if (!row) continue;
        const auto f = static_cast<Facility>(i);
        const bool running = rules.Running(f);
        const int64_t left = rules.SecondsLeft(f);
        const auto period = static_cast<float>(FacilityRules::InfoOf(f).period);
        std::string detail = running ? FacilityRules::TimerText(left) : "";
        // Gold and Energy show only the timer; the three mines add the days they have left.
        if (f != Facility::Gold && f != Facility::Energy && running)
            detail += "  " + services::Platform::Get().localization().Format(
                                 "UIText/txt_AUI_DaysLeft", std::to_string(rules.DaysLeft(f)));
        row->SetDetail(detail);
        // The bar shows the time gone by: with a period of 3600 and 900 seconds left it stands at
        // 1 - 900 / 3600 = 0.75. A facility that is not running passes -1 instead of a fraction.
        row->SetBar(running ? 1.f - static_cast<float>(left) / period : -1.f);
        // A facility not running can always be pressed, to buy it; a running one only once it is
        // ready.
        if (!running)
            row->SetButton(true, "UIText/txt_AUI_Purchare");
        else
            row->SetButton(rules.Ready(f), "UIText/txt_AUI_Collect");
    }
}

void ShopFacility::OnclickFacility(int type) {
    if (type < 0 || type >= FacilityRules::kFacilities) return;
    const auto f = static_cast<Facility>(type);
    FacilityRules rules = Rules();
    if (!rules.Running(f)) {
        // Rows 2, 3 and 4 become boards 0, 1 and 2. Gold and Energy give -2 and -1, which
        // OnclickBuyFacility ignores, so they open no board.
        OnclickBuyFacility(type - 2);
        return;
    }
    // The stamps decide, not what the row showed a moment ago.
    if (!rules.Collect(f)) return;
    const FacilityInfo& info = FacilityRules::InfoOf(f);
    GameManager::Get().GetYourNoReward(info.code, info.amount, ToastParent());
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    // Redrawn at once, so the button does not keep its old state until the next tick.
    SetDayAll();
}

void ShopFacility::ShowInfoFacility(int type) {
    // Checked before the cast, since the number is used to look up a Facility.
    if (type < 0 || type >= FacilityRules::kFacilities) return;
    const FacilityInfo& info = FacilityRules::InfoOf(static_cast<Facility>(type));
    GameManager::ShowInfoMode(ravude::ui::Localized(info.titleKey), ravude::ui::Localized(info.infoKey),
                              gameObject());
}

void ShopFacility::OnclickBuyFacility(int typeBoard) {
    // Besides refusing rows that have no board, this keeps _typeBoard within kBoardMines.
    if (typeBoard < 0 || typeBoard > 2) return;
    _typeBoard = typeBoard;
    // The board type leads to the mine and the mine to its name: board 1 is SmallGem, whose title
    // key is "UIText/txt_AUI_titleFacility_SmallGem".
    const std::string name = kNames[static_cast<size_t>(kBoardMines[static_cast<size_t>(typeBoard)])];
    ravude::ui::SetActive(InfoBuy.Get(), true);
    ravude::ui::SetKey(_textNameFacility.Get(), "UIText/txt_AUI_titleFacility_" + name);
    ravude::ui::SetKey(_textDesFacility.Get(), "UIText/txt_desFacility_" + name);
    // Only the soul mine shows a price here. The 500 is plain text, apart from the charge made in
    // BuySoulMine, so a price change must reach this line too.
    ravude::ui::SetText(_textPriceFacility.Get(),
                        ravude::ui::Localized("UIText/txt_AUI_Purchare") + (typeBoard == 0 ? " 500" : ""));
}

void ShopFacility::OnclickOK() {
    // The board closes before the purchase is tried, so it is gone whether a toast or a notice
    // follows.
    ravude::ui::SetActive(InfoBuy.Get(), false);
    // Board 0, the soul mine, is paid for with gems through the facility rules; boards 1 and 2 go
    // through the store.
    if (_typeBoard != 0) {
        // The gem mines are sold by the store: granted for its receipt, then shown.
        const packs::Grant g = shop::BuyFromStore(
            shop::ProductOf(_typeBoard == 1 ? "small.gem.mining" : "big.gem.mining"), roller_);
        // A refused purchase ends here with its message, before the toast and the redraw.
        if (g.refusal != packs::Refusal::None) return Notice(packs::MessageKey(g.refusal));
        GameManager::Get().GetYourNoReward(g.granted.codes, g.granted.counts, ToastParent());
        return _typeBoard == 1 ? BuySmallMiningSuccess() : BuyBigMiningSuccess();
    }
    // Too few gems ends in a notice, and the toast below is not reached.
    if (Rules().BuySoulMine() == FacilityRules::Purchase::NotEnoughGems) {
        Notice("UIText/txt_dialog_noti_notEnoughGem");
        return;
    }
    GameManager::Get().GetYourNoReward(2, FacilityRules::kSoulMineStones, ToastParent());
    SetDayAll();
}

// _typeBoard keeps its value, which does no harm because opening the board again overwrites it.
void ShopFacility::OnclickNo() {
    ravude::ui::SetActive(InfoBuy.Get(), false);
}

// Only redraws the rows: by the time this runs, OnclickOK has the store's grant and has passed it
// to the toast.
void ShopFacility::BuySmallMiningSuccess() {
    SetDayAll();
}

void ShopFacility::BuyBigMiningSuccess() {
    SetDayAll();
}

void ShopFacility::Notice(const std::string& key) {
    NotificeController::OpenText(notice_, ToastParent(), ravude::ui::Localized(key), 0, 0);
}

// The dots are refreshed once as the screen closes, not after each collect or purchase.
void ShopFacility::PreClose() {
    RefreshMenuDots();
}

}  // namespace events

ENGINE_COMPONENT(events::ShopFacility);
ENGINE_METHOD(events::ShopFacility, OnclickFacility);
ENGINE_METHOD(events::ShopFacility, OnclickBuyFacility);
ENGINE_METHOD(events::ShopFacility, ShowInfoFacility);
ENGINE_METHOD(events::ShopFacility, OnclickOK);
ENGINE_METHOD(events::ShopFacility, OnclickNo);
ENGINE_METHOD(events::ShopFacility, OnclickClose);
