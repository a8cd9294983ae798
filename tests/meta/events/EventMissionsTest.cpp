// The event missions' cells: what each shows against its target, a receipt that pays one snowman once,
// and the go button asking the events hub for the mission's screen.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/events/MissionEvent.h"
#include "support/TestWorld.h"

namespace {

TEST(EventMissionCells, ACellShowsGoBeforeItsTargetReceiveAtItAndTheMarkOnceReceived) {
    struct Case {
        int id, received;
        float progress;
        bool claimed, reached;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, 9, false, false, "9/10"},      // short of its target: neither up nor received
        {1, 0, 10, false, true, "10/10"},     // at its target
        {0, 0, 457, false, true, "300/300"},  // past it: shown as the target
        {4, 1, 15, true, false, ""},          // received
        {14, 0, 5, true, false, ""},          // an id outside the table can give nothing
    };
    for (const Case& c : cases) {
        const auto m = MissionMain::Create(c.id, 3, c.received, static_cast<int>(c.progress), 0);
        const events::EventCellView v = events::ViewOfEventMission(*m);
        EXPECT_EQ(v.claimed, c.claimed) << c.id << "/" << c.progress;
        EXPECT_EQ(v.reached, c.reached) << c.id << "/" << c.progress;
        EXPECT_EQ(v.progressText, c.text) << c.id << "/" << c.progress;
    }
}

class RecordingHub : public engine::Behaviour, public IEventHub {
public:
    std::vector<int> asked;
    void GotoMission(int idMission) override { asked.push_back(idMission); }
};

TEST(EventMissionCells, TheListsCellsReceiveOnceAndLeadToTheirMissionThroughTheHub) {
    TestWorld world;
    engine::GameObject* canvas = world.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* hub = world.Create("Hub")->AddComponent<RecordingHub>();
    engine::GameObject* made = world.Spawn("ui/events/EventMissions");
    made->transform()->SetParent(canvas->transform(), false);
    std::vector<MissionEvent*> cells = made->GetComponentsInChildren<MissionEvent>(true);
    ASSERT_EQ(cells.size(), 5u);
    for (MissionEvent* c : cells) c->SetHub(hub);
    GameManager& p = GameManager::Get();
    p.numberSnowman = 0;
    const auto reached = MissionMain::Create(1, 3, 0, 10, 0);
    const auto open = MissionMain::Create(6, 3, 0, 1, 0);
    cells[0]->SetMissionEvent(reached);
    cells[1]->SetMissionEvent(open);
    EXPECT_TRUE(cells[0]->btnReceive->gameObject()->activeSelf());
    EXPECT_FALSE(cells[0]->btnGo->gameObject()->activeSelf());
    cells[0]->OnclickReceive();
    cells[0]->OnclickReceive();  // a second tap pays nothing more
    EXPECT_EQ(p.numberSnowman, 1);
    EXPECT_EQ(reached->starMission, 1);
    EXPECT_TRUE(cells[0]->Received->activeSelf());
    EXPECT_FALSE(cells[0]->btnReceive->gameObject()->activeSelf());
    cells[1]->OnclickReceive();  // not reached: nothing
    EXPECT_EQ(p.numberSnowman, 1);
    cells[1]->OnclickGo();
    EXPECT_EQ(hub->asked, std::vector<int>{6});
    EXPECT_EQ(cells[1]->textProgress->text(), "1/3");
}

}  // namespace
