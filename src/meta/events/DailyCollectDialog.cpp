/*
 * Shows the timed collect points and the video gift, and pays them. PreShow makes one row per
 * point, and from then on Update redraws each row from the profile, so a point that opens while
 * the dialog is up gets its button without a tap. A tap goes from CollectItem or WatchVideo
 * through AfterVideo to a WatchVideoSuccess method, which asks the rules again before it pays. The
 * two halves share waiting_, so one running video blocks both.
 */
#include "meta/events/DailyCollectDialog.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventCells.h"
#include "meta/events/EventScreen.h"
#include "meta/events/EventTime.h"
#include "services/Platform.h"
#include "services/RewardedVideo.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

namespace events {

DailyCollectDialog::DailyCollectDialog() = default;

DailyCollectDialog::~DailyCollectDialog() = default;

void DailyCollectDialog::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("collectCell", collectCell);
    f("collectList", collectList);
    f("_btnWatchVideo", _btnWatchVideo);
    f("_txtTimeRemainNextAds", _txtTimeRemainNextAds);
    f("_txtReceivedVideo", _txtReceivedVideo);
    f("giftIcon", giftIcon);
}

VideoGift& DailyCollectDialog::Gift() {
    // One gift state for the engine that runs: a new engine is a new run.
    static const engine::Engine* owner = nullptr;
    // Held in a function static, so closing and reopening the dialog keeps the cool-down. Read the
    // state through Gift() each time, because the reset for a new engine happens here.
    static VideoGift gift;
    if (owner != &engine::Engine::Current()) {
        owner = &engine::Engine::Current();
        gift = VideoGift{};
    }
    return gift;
}

void DailyCollectDialog::PreShow() {
    ravude::ui::OnTap(btnClose, this, &DailyCollectDialog::CloseDialog);
    for (int i = 0; i < DailyCollect::kPoints; ++i) {
        // Row i stands for point i in Update and SortItem, so rows_ is filled in point order.
        // SortItem moves the rows on screen and leaves this vector alone.
        EventRow* row = EventRow::Make(collectCell, collectList.Get(), [this, i] { CollectItem(i); });
        if (!row) continue;
        rows_.emplace_back(row);
        // The thresholds are seconds and the title wants minutes: 300 gives 5 and 7200 gives 120.
        row->SetTitleKey("UIText/txt_AUI_PlayMinutes",
                         {std::to_string(DailyCollect::kThresholds[static_cast<size_t>(i)] / 60)});
        row->SetRewards(DailyCollect::kBundles[static_cast<size_t>(i)]);
        row->SetBar(-1);
    }
    ravude::ui::OnTap(_btnWatchVideo, this, &DailyCollectDialog::WatchVideo);
    SortItem();
    RandomGiftVideo();
    // Fills the rows before the first frame; tick_ starts at 0, so the gift part is drawn in this
    // call too.
    Update();
}

void DailyCollectDialog::Update() {
    const GameManager& gm = GameManager::Get();
    for (size_t i = 0; i < rows_.size(); ++i) {
        EventRow* row = rows_[i].Get();
        if (!row) continue;
        const DailyCollect::Point state = DailyCollect::StateOf(gm, static_cast<int>(i));
        row->SetDone(state == DailyCollect::Point::Collected);
        row->SetButton(state == DailyCollect::Point::Open, "UIText/txt_AUI_Collect");
        row->SetDetail(
            state == DailyCollect::Point::Closed ? DailyCollect::TimeLeftText(gm, static_cast<int>(i)) : "");
    }
    // The gift's count-down, once a second.
    tick_ -= engine::Time::deltaTime();
    if (tick_ > 0) return;
    tick_ = 1;
    const int64_t left = Gift().SecondsLeft(services::Platform::Get().clock());
    // While a video runs after the cool-down has ended, neither the button nor the count-down
    // shows.
    if (engine::Button* b = _btnWatchVideo.Get()) b->gameObject()->SetActive(left <= 0 && !waiting_);
    ravude::ui::SetActive(_txtReceivedVideo.Get(), left > 0);
    if (engine::Text* t = _txtTimeRemainNextAds.Get()) {
        t->gameObject()->SetActive(left > 0);
        if (left > 0) t->SetKey("UIText/txt_nextVideo", {MinutesText(left)});
    }
}

void DailyCollectDialog::SortItem() {
    // Example: with points 1 and 3 collected the order is 0, 2, 4, 5, 3, 1, so places is {0, 5, 1,
    // 4, 2, 3}.
    const std::array<int, DailyCollect::kPoints> places = DailyCollect::RowPlaces(GameManager::Get());
    // Placed from the first place on, each move keeps the rows placed before it.
    for (int place = 0; place < DailyCollect::kPoints; ++place)
        for (size_t i = 0; i < rows_.size(); ++i)
            if (EventRow* row = rows_[i].Get(); row && places[i] == place)
                row->transform()->SetSiblingIndex(place);
}

// Draws only the material; the kind stays gm.typeAds, which changes when a gift is paid. The draw
// comes before the holder check, so the gift has its material even without a place for the icon.
void DailyCollectDialog::RandomGiftVideo() {
    GameManager& gm = GameManager::Get();
    Gift().DrawMaterial(gm, engine::Random::Source());
    engine::GameObject* holder = giftIcon.Get();
    if (!holder) return;
    ClearChildren(holder);
    const Reward gift = DailyCollect::GiftOf(gm.typeAds, Gift().material);
    MakeRewardIcon(gift.code, gift.count, false, holder);
}

void DailyCollectDialog::AfterVideo(std::function<void()> pay) {
    if (waiting_) return;
    if (!ads) {
        pay();
        return;
    }
    // pay holds a bare pointer to the dialog, so it may run only after self has been tested.
    engine::Ref<DailyCollectDialog> self(this);
    waiting_ = ads->Show([self, pay] {
        if (!self) return;  // the dialog is gone: nothing is paid
        self->waiting_ = false;
        pay();
    });
    // No video started: waiting_ is false again, so the player can tap once more.
    if (!waiting_)
        NotificeController::OpenText(toast_, ToastParent(), ravude::ui::Localized("Notification/noVideo"), 0,
                                     0);
}

void DailyCollectDialog::CollectItem(int index) {
    // Tested before the video, so none is played for a point that cannot pay. Collect tests again
    // afterwards, as the state may have changed meanwhile.
    if (DailyCollect::StateOf(GameManager::Get(), index) != DailyCollect::Point::Open) return;
    AfterVideo([this, index] { WatchVideoSuccessCollect(index); });
}

void DailyCollectDialog::WatchVideoSuccessCollect(int index) {
    GameManager& gm = GameManager::Get();
    auto bundle = DailyCollect::Collect(gm, index);
    if (!bundle) return;
    gm.GetYourNoReward(CodesOf(*bundle), CountsOf(*bundle), ToastParent());
    // Must follow Collect: the point just collected now belongs among the last rows.
    SortItem();
    Update();
}

void DailyCollectDialog::WatchVideo() {
    if (!Gift().Offered(services::Platform::Get().clock())) return;
    AfterVideo([this] { WatchVideoSuccess(); });
}

void DailyCollectDialog::WatchVideoSuccess() {
    GameManager& gm = GameManager::Get();
    // Pay also draws the next kind, so the toast below uses the returned gift and not gm.typeAds,
    // which already names the next one.
    auto gift = Gift().Pay(gm, engine::Random::Source(), services::Platform::Get().clock());
    if (!gift) return;
    gm.GetYourNoReward(gift->code, gift->count, ToastParent());
    RandomGiftVideo();
    // Makes Update redraw the gift half now; otherwise the old button could stay for up to a
    // second.
    tick_ = 0;
    Update();
}

void DailyCollectDialog::PreClose() {
    RefreshMenuDots();
}

}  // namespace events

ENGINE_COMPONENT(events::DailyCollectDialog);
ENGINE_METHOD(events::DailyCollectDialog, CollectItem);
ENGINE_METHOD(events::DailyCollectDialog, WatchVideo);
ENGINE_METHOD(events::DailyCollectDialog, CloseDialog);
