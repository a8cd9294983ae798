#pragma once
// SystemMissionController: the missions screen (template "SelectMap/systemMission"): the player's coins,
// gems and soul stones, the system missions panel and the daily panel on two tabs with a red dot each,
// and the arena quest's "next version" notice. A claim in a cell redraws the counters and every dot;
// closing refreshes the main menu's dots.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/missions/IMissionScreen.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MissionDaily;
class MissionSystem;
class NotificeController;

class SystemMissionController : public ravude::ui::Screen, public IMissionScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemMission";

    std::vector<engine::Ref<engine::Button>> btnAll;         // the two tab buttons
    std::vector<engine::Ref<engine::GameObject>> systemAll;  // the two panels
    std::vector<engine::Ref<engine::GameObject>> tabOn;      // the chosen tab's mark
    engine::Ref<engine::GameObject> pointRedQuestSystem, pointRedQuestDaily;
    engine::Ref<engine::Text> textCoin, textGem, textSoulStone;
    engine::Ref<engine::Button> btnBack, btnArenaQuest;
    engine::Ref<MissionSystem> missionSystem;
    engine::Ref<MissionDaily> missionDaily;

    void OnclickBtnAll(int id);
    void OnclickBtnArenaQuest();
    void OnclickClose() { Close(); }
    void SetPointRed();
    void SetText();

    void MissionClaimed(int fly) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void OnClosed() override;

private:
    engine::Ref<NotificeController> noti_;
};
