#pragma once
// DailyCollectDialog: the timed daily collect (template "SelectMap/DialogCollect"), opened by the main
// menu. Six rows, one per collect point, show the play time still missing, a collect button once open,
// or the received mark; the other half offers the video gift and counts its cool-down down. A point and
// the gift pay after a rewarded video where the build has an advertising provider (`ads`); this build has
// none, so they pay at the tap. Closing refreshes the menu's dots.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "meta/events/DailyCollect.h"
#include "meta/events/EventScreen.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace services {
class RewardedVideo;
}

namespace events {

class EventRow;

class DailyCollectDialog : public EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/DialogCollect";

    DailyCollectDialog();
    ~DailyCollectDialog() override;

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<EventRow> collectCell;
    engine::Ref<engine::GameObject> collectList;
    engine::Ref<engine::Button> _btnWatchVideo;
    engine::Ref<engine::Text> _txtTimeRemainNextAds;
    engine::Ref<engine::GameObject> _txtReceivedVideo;
    engine::Ref<engine::GameObject> giftIcon;  // the current gift's icon goes here
    // The advertising provider; none in this build (the rewards pay at the tap).
    std::shared_ptr<services::RewardedVideo> ads;

    void CollectItem(int index);
    void WatchVideo();
    void CloseDialog() { Close(); }

    // The video gift's state for the run (its cool-down outlives the dialog).
    static VideoGift& Gift();

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void PreClose() override;
    void Update() override;

private:
    // Runs pay after a watched video, or at once without a provider.
    void AfterVideo(std::function<void()> pay);
    void WatchVideoSuccessCollect(int index);
    void WatchVideoSuccess();
    void SortItem();
    void RandomGiftVideo();

    std::vector<engine::Ref<EventRow>> rows_;
    bool waiting_ = false;
    float tick_ = 0;
    engine::Ref<NotificeController> toast_;
};

}  // namespace events
