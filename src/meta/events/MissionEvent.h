#pragma once
// MissionEvent: the cell of one event mission in the event missions list: its description, bar and
// progress, and either the receive button (reached), the go button (not yet) or the claimed mark.
// Receiving pays one snowman, once; the go button asks the events hub to lead to where the mission is
// played.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/events/ChallengeEventController.h"
#include "meta/events/EventScreen.h"
#include "meta/events/IEventHub.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MissionMain;

namespace events {

// What a cell shows for a record (progress, times received) against its target.
struct EventCellView {
    bool claimed = false;  // received: only the claimed mark and a full bar
    bool reached = false;  // receive shown, go hidden
    float bar = 0;         // 0..1
    std::string progressText;
};
// A record of an id outside the target table shows as claimed, so nothing can be received from it.
EventCellView ViewOfEventMission(const MissionMain& mission);

}  // namespace events

class MissionEvent : public engine::Behaviour, public IEventMissionCell, public IEventHubPanel {
public:
    engine::Ref<engine::Button> btnReceive, btnGo;
    engine::Ref<engine::GameObject> Received, clipProgress;
    engine::Ref<engine::Text> textDesMission, textProgress;

    void SetMissionEvent(const std::shared_ptr<MissionMain>& mission) override;
    void SetHub(const ravude::ui::Owner<IEventHub>& hub) override { _systemEvent = hub; }
    void SetTextNameMission();
    void SetBtnAndBonus();
    void OnclickReceive();
    void OnclickGo();
    const std::shared_ptr<MissionMain>& Mission() const { return _Mission; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<MissionMain> _Mission;
    ravude::ui::Owner<IEventHub> _systemEvent;
};

namespace events {

// EventMissionsScreen: the events hub's list of event missions ("SelectMap/EventMissions"): a board with
// the list (ChallengeEventController and its cells) and a close button.
class EventMissionsScreen : public EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/EventMissions";
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;

    void OnclickClose() { Close(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreClose() override { RefreshMenuDots(); }
};

}  // namespace events
