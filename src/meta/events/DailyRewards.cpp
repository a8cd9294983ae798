/*
 * Drives the reward calendar, the login track and the column that switches to the promotion
 * panels. PreShow makes the cells, fills them from the profile, gives the login boxes and lets
 * CheckActivePromo pick the first panel. A collect goes through DailyCalendar or LoginTrack, which
 * decide whether it pays, and the matching Set method then redraws from the profile. OnclickBtnAll
 * shows a panel and passes it the tab left in idTabClick.
 */
#include "meta/events/DailyRewards.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/events/DailyCalendar.h"
#include "meta/events/EventCells.h"
#include "meta/events/EventScreen.h"
#include "meta/events/PromoRules.h"
#include "services/RewardedVideo.h"
#include "services/SocialPlatform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/DialogInfoMaterial.h"

namespace events {

namespace {

// The stored state of a collected day, in both BonusDailyRewards and BonusLoginEvent.
constexpr int kDayCollected = 2;

// The picture of a day that pays a hero or an item; empty for the days a reward icon shows.
std::string PictureOf(int day, Reward reward) {
    // The icon number is the code less 500, so code 503 would give "IconHero/iconHero-3".
    if (reward.code > DailyCalendar::kHeroBase)
        return "IconHero/iconHero-" + std::to_string(reward.code - 500);
    // The day names no fixed item, so the picture is looked up from the item type and level of the
    // day's band.
    if (reward.code == DailyCalendar::kRandomItem) {
        const DailyCalendar::Band band = DailyCalendar::BandOf(day);
        if (auto entry = DataController::Get().GetInfoItemBytype(band.itemType, band.levelId, 2, 0))
            return "ImageItem/" + entry->nameImage;
        // Deliberately a name and not an empty string: DayBox::Show takes an empty string as a day
        // drawn with a reward icon.
        return "ImageItem/Empty";
    }
    return {};
}

}  // namespace

DailyRewards::DailyRewards() = default;

DailyRewards::~DailyRewards() = default;

void DailyRewards::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("dayCell", dayCell);
    f("dayGrid", dayGrid);
    f("loginCell", loginCell);
    f("loginList", loginList);
    f("btnCollect", btnCollect);
    f("btnCollectx2", btnCollectx2);
    f("textLoginEvent", textLoginEvent);
    f("tickedEvent", tickedEvent);
    f("systemAll", systemAll);
    f("btnTabs", btnTabs);
    f("pointReds", pointReds);
    f("btnOff", btnOff);
    f("systemLeft", systemLeft);
    f("pointAllTab", pointAllTab);
}

void DailyRewards::PreShow() {
    ravude::ui::OnTap(btnClose, this, &DailyRewards::OnclickClose);
    GameManager& gm = GameManager::Get();
    DailyCalendar calendar(gm, DataController::Get(), roller_);
    // A tap on a box opens the info popup for its day; collecting is left to the two buttons. The
    // place in boxes_ is the zero-based day that SetBoxes relies on.
    for (int i = 0; i < DailyCalendar::kDays; ++i)
        if (DayBox* box = DayBox::Make(dayCell, dayGrid.Get(), [this, i] { ShowInfoItemDaily(i); }))
            boxes_.emplace_back(box);
    for (int i = 0; i < LoginTrack::kDays; ++i) {
        EventRow* row = EventRow::Make(loginCell, loginList.Get(), [this, i] { OnclickCollectLogin(i); });
        if (row) loginRows_.emplace_back(row);
    }
    SetBoxes();
    SetLoginTrack();
    // The login-day boxes reached are given as the calendar opens; their ticks show it.
    calendar.GiveLoginBoxes();
    SetLoginDays();
    ravude::ui::OnTap(btnCollect, this, &DailyRewards::OnclickCollect);
    ravude::ui::OnTap(btnCollectx2, this, &DailyRewards::OnclickCollectX2);
    // Comes last, when the calendar's cells are filled, because it may switch to another panel at
    // once.
    CheckActivePromo();
}

void DailyRewards::CheckActivePromo() {
    GameManager& gm = GameManager::Get();
    const bool dayToCollect = DailyCalendar(gm, DataController::Get(), roller_).CanCollect();
    const PromoStart start = PromoRules(gm, rolls_).ChooseStart(dayToCollect);
    // Left here for OnclickBtnAll, which uses it up when it shows the panel.
    idTabClick = start.tab;
    // A panel whose template is missing leaves the calendar shown.
    if (start.panel == PromoRules::kCalendarPanel || !OnclickBtnAll(start.panel)) {
        // The chosen tab was meant for the other panel, so it is dropped and the calendar opens on
        // its default tab. This branch is also taken when the calendar itself was chosen.
        idTabClick = -1;
        OnclickBtnAll(PromoRules::kCalendarPanel);
    }
    const std::string tab = std::to_string(start.tab);
    GameManager::LogAnalyticsEvent(isPromoShowAfter ? "ShowStartPromo" : "ShowStartEventClick", "TabIndex",
                                   start.tab);
    // For tab 3 the event is "promoPack_3" when the promotion rotation opened the screen, else
    // "showStart_3".
    services::SocialPlatform::Get().LogAppEvent((isPromoShowAfter ? "promoPack_" : "showStart_") + tab);
}

// Makes a promotion panel and stores it in its systemLeft slot; null when the template is missing.
// The caller has checked that panel is in range, since it indexes panelTemplates directly.
engine::GameObject* DailyRewards::LoadPanel(int panel) {
    engine::Engine& e = engine::Engine::Current();
    const std::string path =
        BrackwynGames::Util::ResourcePath::ToContent(panelTemplates[static_cast<size_t>(panel)]);
    if (!e.resources().Exists(path + ".json")) return nullptr;
    engine::GameObject* original = e.resources().LoadTemplate(path);
    if (!original) return nullptr;
    engine::GameObject* made = e.Instantiate(original);
    // The panel fills the column's right-hand area.
    made->transform()->SetParent(pointAllTab ? pointAllTab->transform() : transform(), false);
    made->transform()->SetLocalScale({1, 1, 1});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(made->transform())) rt->SetAnchoredPosition({0, 0});
    made->SetActive(true);
    // The panel gets its host here, before OnclickBtnAll makes the first tab call on it.
    if (auto* promo = made->GetInterface<IPromoPanel>()) promo->SetParent(this);
    // Panels can be made in either order. If only slot 0 exists and panel 2 comes first, the list
    // grows to three and slot 1 stays empty until its own panel is made.
    if (systemLeft.size() <= static_cast<size_t>(panel)) systemLeft.resize(static_cast<size_t>(panel) + 1);
    systemLeft[static_cast<size_t>(panel)] = made;
    return made;
}

IPromoPanel* DailyRewards::PromoPanel(int panel) const {
    engine::GameObject* made = ravude::ui::At(systemLeft, static_cast<size_t>(panel));
    return made ? made->GetInterface<IPromoPanel>() : nullptr;
}

// Returns true when the asked panel is the one shown, including when it already was. Loading comes
// before any switching, so a missing template leaves the current panel and buttons as they were.
bool DailyRewards::OnclickBtnAll(int idBtnAll) {
    if (idBtnAll < 0 || idBtnAll >= PromoRules::kPanels) return false;
    // The panel shown takes no second tap.
    if (idBtnAll == shownPanel_) return true;
    if (idBtnAll != PromoRules::kCalendarPanel &&
        !ravude::ui::At(systemLeft, static_cast<size_t>(idBtnAll)) && !LoadPanel(idBtnAll)) {
        NotificeController::OpenText(notice_, ToastParent(),
                                     ravude::ui::Localized("UIText/txt_dialog_nextVersion"), 0, 0);
        return false;
    }
    for (size_t i = 0; i < static_cast<size_t>(PromoRules::kPanels); ++i) {
        const bool on = static_cast<int>(i) == idBtnAll;
        ravude::ui::SetActive(ravude::ui::At(systemLeft, i), on);
        if (engine::Panel* button = ravude::ui::At(btnOff, i)) button->SetStyle(on ? "tabOn" : "tab");
    }
    shownPanel_ = idBtnAll;
    const int tab = idTabClick >= 0 ? idTabClick : PromoRules::DefaultTab(idBtnAll);
    // The request serves one showing. It is cleared after being copied to tab, so the next switch
    // falls back to the panel's default.
    idTabClick = -1;
    if (idBtnAll == PromoRules::kCalendarPanel) {
        OnclickTabAll(tab);
    } else if (IPromoPanel* panel = PromoPanel(idBtnAll)) {
        panel->OnclickTabAll(tab);
        // Runs after the tab has been chosen, and for the hero packs panel alone.
        if (idBtnAll == PromoRules::kHeroPacksPanel) panel->checkPromoPack();
    }
    return true;
}

void DailyRewards::ShowInfoItem(int id) {
    DialogInfoMaterial::Open(gameObject(), id);
}

void DailyRewards::ShowInfoItemDaily(int day) {
    if (day < 0 || day >= DailyCalendar::kDays) return;
    const Reward reward = DailyCalendar::RewardOf(GameManager::Get().countMonth, day);
    // A random item has no single code to describe, so the popup gets the info id of the day's
    // band instead.
    ShowInfoItem(reward.code == DailyCalendar::kRandomItem ? DailyCalendar::BandOf(day).infoId : reward.code);
}

void DailyRewards::SetBoxes() {
    GameManager& gm = GameManager::Get();
    DailyCalendar calendar(gm, DataController::Get(), roller_);
    // With nothing to collect, -1 matches no day and no box is framed.
    const int collectDay = calendar.CanCollect() ? calendar.CollectDay() : -1;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        DayBox* box = boxes_[i].Get();
        if (!box) continue;
        const int day = static_cast<int>(i);
        const Reward reward = calendar.Table()[i];
        // A profile list shorter than the calendar counts its missing days as not collected.
        const bool collected = i < gm.BonusDailyRewards.size() && gm.BonusDailyRewards[i] == kDayCollected;
        box->Show(day, reward, PictureOf(day, reward), collected, day == collectDay);
    }
    const bool open = calendar.CanCollect();
    if (engine::Button* b = btnCollect.Get()) b->gameObject()->SetActive(open);
    // The null test on ads comes before Ready(), so a build without a provider simply hides this
    // button.
    if (engine::Button* b = btnCollectx2.Get()) b->gameObject()->SetActive(open && ads && ads->Ready());
    ravude::ui::SetActive(ravude::ui::At(pointReds, 0), open);
}

void DailyRewards::SetLoginTrack() {
    const GameManager& gm = GameManager::Get();
    for (size_t i = 0; i < loginRows_.size(); ++i) {
        EventRow* row = loginRows_[i].Get();
        if (!row) continue;
        // State 1 shows the collect button and 2 the received mark. 0, or a day past the end of
        // the list, shows neither.
        const int state = i < gm.BonusLoginEvent.size() ? gm.BonusLoginEvent[i] : 0;
        row->SetTitleKey("UIText/txt_AUI_Day", {std::to_string(i + 1)});
        row->SetDetail("");
        row->SetBar(-1);
        row->SetRewards({LoginTrack::kRewards[i]});
        row->SetButton(state == 1, "UIText/txt_AUI_Collect");
        row->SetDone(state == kDayCollected);
    }
}

void DailyRewards::SetLoginDays() {
    const GameManager& gm = GameManager::Get();
    if (engine::Text* t = textLoginEvent.Get())
        t->SetKey("UIText/txt_AUI_titleLoginDay",
                  {std::to_string(DailyCalendar::LoginDaysShown(gm._saveLoginEvent))});
    for (size_t k = 0; k < tickedEvent.size(); ++k)
        ravude::ui::SetActive(tickedEvent[k].Get(), k < gm.BonusEvent.size() && gm.BonusEvent[k] != 0);
}

// Shared by the plain collect (times 1) and the doubled one (times 2). When the calendar grants
// nothing, it returns without toast, sound or redraw.
void DailyRewards::Pay(int times) {
    GameManager& gm = GameManager::Get();
    DailyCalendar calendar(gm, DataController::Get(), roller_);
    auto grant = calendar.Collect(times);
    if (!grant) return;
    const int code = grant->reward.code;
    // Only codes 0 to 4 and 100 to 105 get their toast here: code 3 does, code 200 does not. The
    // sound and the redraw follow for every grant.
    if ((code >= 0 && code <= 4) || (code >= 100 && code <= 105))
        gm.GetYourNoReward(code, grant->reward.count, ToastParent());
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    // Redrawn after the collect, so the tick, the frame, the buttons and the dot agree with the
    // profile.
    SetBoxes();
}

void DailyRewards::OnclickCollect() {
    Pay(1);
}

void DailyRewards::OnclickCollectX2() {
    GameManager& gm = GameManager::Get();
    if (!DailyCalendar(gm, DataController::Get(), roller_).CanCollect() || waitingVideo_ || !ads) return;
    // The video may end after the screen is gone; self is then empty and nothing is paid.
    engine::Ref<DailyRewards> self(this);
    waitingVideo_ = ads->Show([self] {
        if (self) self->CollectX2Success();
    });
}

void DailyRewards::CollectX2Success() {
    waitingVideo_ = false;
    // Pay asks the calendar again, so a video that ends when the day can no longer be collected
    // pays nothing.
    Pay(2);
}

void DailyRewards::OnclickCollectLogin(int id) {
    if (!LoginTrack::Collect(GameManager::Get(), id)) return;
    // The reward is looked up only after Collect has accepted the id. Ids start at 0, so id 0 is
    // the row titled day 1.
    const Reward r = LoginTrack::kRewards[static_cast<size_t>(id)];
    GameManager::Get().GetYourNoReward(r.code, r.count, ToastParent());
    SetLoginTrack();
}

// Switches the calendar's own tabs; a promotion panel has its own OnclickTabAll. An idTab that
// fits no page hides them all.
void DailyRewards::OnclickTabAll(int idTab) {
    GameManager& gm = GameManager::Get();
    for (size_t i = 0; i < systemAll.size(); ++i)
        ravude::ui::SetActive(systemAll[i].Get(), static_cast<int>(i) == idTab);
    for (size_t i = 0; i < btnTabs.size(); ++i)
        if (engine::Panel* tab = btnTabs[i].Get())
            tab->SetStyle(static_cast<int>(i) == idTab ? "tabOn" : "tab");
    // Marked as seen before the dot below is set, so opening tab 1 clears its dot with the same
    // tap.
    if (idTab >= 0 && static_cast<size_t>(idTab) < gm.CheckClickPromo.size())
        gm.CheckClickPromo[static_cast<size_t>(idTab)] = 1;
    // The calendar tab's dot says a day waits; the login tab's that the tab was not seen yet.
    ravude::ui::SetActive(ravude::ui::At(pointReds, 1),
                          gm.CheckClickPromo.size() > 1 && gm.CheckClickPromo[1] == 0);
}

void DailyRewards::PreClose() {
    ravude::ui::PlayEvent("CloseDialog");
    RefreshMenuDots();
}

}  // namespace events

ENGINE_COMPONENT(events::DailyRewards);
ENGINE_METHOD(events::DailyRewards, OnclickCollect);
ENGINE_METHOD(events::DailyRewards, OnclickCollectX2);
ENGINE_METHOD(events::DailyRewards, OnclickTabAll);
ENGINE_METHOD(events::DailyRewards, OnclickBtnAll);
ENGINE_METHOD(events::DailyRewards, ShowInfoItemDaily);
ENGINE_METHOD(events::DailyRewards, OnclickClose);
