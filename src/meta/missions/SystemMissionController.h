#pragma once
// SystemMissionController: the missions screen (template "SelectMap/systemMission"): the player's coins,
// gems and soul stones, the system missions panel and the daily panel on two tabs with a red dot each,
// and the arena quest's "next version" notice. A claim in a cell redraws every dot; a claim of coins, gems
// or soul stones sends five pieces flying from the cell to their counter, which counts up to the new total
// when the first arrives; closing refreshes the main menu's dots.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "meta/missions/IMissionScreen.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"
#include "ui/rewards/ResourcesFly.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MissionDaily;
class MissionSystem;
class NotificeController;

class SystemMissionController : public ravude::ui::Screen,
                                public IMissionScreen,
                                public IResourceCounters,
                                public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemMission";

    std::vector<engine::Ref<engine::Button>> btnAll;         // the two tab buttons
    std::vector<engine::Ref<engine::GameObject>> systemAll;  // the two panels
    std::vector<engine::Ref<engine::GameObject>> tabOn;      // the chosen tab's mark
    engine::Ref<engine::GameObject> pointRedQuestSystem, pointRedQuestDaily;
    engine::Ref<engine::Text> textCoin, textGem, textSoulStone;
    engine::Ref<engine::GameObject> iconCoin, iconGem, iconSoul;  // where the reward pieces fly
    std::string _coinFly, _gemFly, _soulFly;                      // the pieces' templates
    // What the counters show, the start of their count-up.
    long long numberCoin = 0, numberGem = 0, numberSoulStone = 0;
    engine::Ref<engine::Button> btnBack, btnArenaQuest;
    engine::Ref<MissionSystem> missionSystem;
    engine::Ref<MissionDaily> missionDaily;

    void OnclickBtnAll(int id);
    void OnclickBtnArenaQuest();
    void OnclickClose() { Close(); }
    void SetPointRed();
    void SetText();

    void MissionClaimed(int fly, engine::GameObject* from) override;
    // The reward fly of a claim of coins (0), gems (1) or soul stones (2).
    void MakeCoinFly(engine::GameObject* from, int type);
    // IResourceCounters: the first piece arrived; the counter counts up to the profile's total.
    void RunText(int type) override;
    // Stores the totals as what the counters show.
    void SetValue();
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { _Main = menu; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void OnClosed() override;

private:
    static constexpr int kPieces = 5;
    static constexpr float kPieceGap = 0.1f, kCountUp = 0.75f;
    engine::Routine MakeCoins(engine::Ref<engine::GameObject> from, int type);
    engine::Ref<NotificeController> noti_;
    ravude::ui::Owner<IMainMenu> _Main;
};
