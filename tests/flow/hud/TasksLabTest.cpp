// The "SkillLabTasks" scene with the game's own content: the catcher shuts a hero in a snowman, the
// tapper's challenge shows its prompt and, with nobody tapping, fails once and stuns the heroes, and the
// conjurer's thralls come in at the played stage's strength; the ice house heals the heroes' side while
// the frost-footed archer stands in its yard, and the quaker's floor gives way under the heroes on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/ControlStatus.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/buffs/IceHouseHealing.h"
#include "battle/tasks/AreaDamageTask.h"
#include "battle/tasks/StageTables.h"
#include "battle/tasks/nodes/CollapseGroundTask.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "flow/hud/QuickTimePanel.h"
#include "framework/attributes/AttributeGroup.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

struct Announcements {
    std::vector<std::pair<int, bool>> heard;
    void On(int id, bool active) { heard.emplace_back(id, active); }
};

TEST(SkillLabTasks, CaptureChallengeAndStagedThrallsAllHappenInTheFight) {
    TestWorld world(RAVUDE_TEST_CONTENT_DIR, 1);  // a seed on which the whole story plays out
    StageTables tables(world.engine());
    tables.row.id = 0;
    tables.row.curHP = 200, tables.row.iHP = 40;
    tables.difficulty = 0;  // stage 9 at normal: hp level 6
    auto log = std::make_shared<Announcements>();
    BattleEvents::Callback<int, bool> handler(log, &Announcements::On);
    BattleEvents::Listen(BattleEvents::Key::QUICKTIME, handler);
    ASSERT_TRUE(world.LoadScene("SkillLabTasks"));
    auto* panel = world.engine().FindObjectOfType<QuickTimePanel>(true);
    ASSERT_NE(panel, nullptr);

    bool heroCaught = false, promptShown = false, promptHiddenAfter = false, heroStunned = false;
    std::vector<float> thrallHp;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        world.Frame();
        for (auto* holder : world.engine().FindObjectsOfType<Framework::Character::CaptureTarget>())
            if (Actor* held = holder->Target(); held && held->TeamId() == 0) heroCaught = true;
        const bool active = !log->heard.empty() && log->heard.back().second;
        if (active && panel->Shown()) promptShown = true;
        if (promptShown && !active && !panel->Shown()) promptHiddenAfter = true;
        for (auto* actor : world.engine().FindObjectsOfType<Actor>()) {
            if (actor->TeamId() == 0 && actor->StatusEngine()->HasStatus<Framework::Status::Stun>())
                heroStunned = true;
            if (actor->gameObject()->name().rfind("Thrall", 0) == 0 && thrallHp.size() < 2)
                thrallHp.push_back(actor->Attribute()->GetAttributeBaseValue("hp"));
        }
        if (heroCaught && promptHiddenAfter && heroStunned && thrallHp.size() == 2) break;
    }
    BattleEvents::Unlisten(BattleEvents::Key::QUICKTIME, handler);

    EXPECT_TRUE(heroCaught);
    EXPECT_TRUE(promptShown);
    EXPECT_TRUE(promptHiddenAfter);
    EXPECT_TRUE(heroStunned);
    ASSERT_GE(log->heard.size(), 2u);
    EXPECT_EQ(log->heard[0], std::make_pair(1, true));
    EXPECT_EQ(log->heard[1], std::make_pair(1, false));
    ASSERT_EQ(thrallHp.size(), 2u);
    for (float hp : thrallHp) EXPECT_FLOAT_EQ(hp, 400);  // trunc(200 + 5 x 40)
}

Actor* FindActor(TestWorld& world, const std::string& name) {
    for (auto* actor : world.engine().FindObjectsOfType<Actor>())
        if (actor->gameObject()->name().rfind(name, 0) == 0) return actor;
    return nullptr;
}

// The heals heard while the ice house's yard was on or off; nothing else in the lab heals.
struct LabLog {
    engine::GameObject* frostfoot = nullptr;
    Framework::Skills::IceHouseHealing* yard = nullptr;
    bool feetInYard = false;  // as of the frame before
    std::vector<engine::GameObject*> healed;
    int healsToFrostfootInYard = 0, healsWhileYardIdle = 0;
    float frostfootAmount = 0;
    void OnHealed(engine::GameObject* object, float amount) {
        if (!yard || yard->CanHeal() == false) {
            ++healsWhileYardIdle;
            return;
        }
        healed.push_back(object);
        if (object == frostfoot && feetInYard) ++healsToFrostfootInYard, frostfootAmount = amount;
    }
};

// One collapsing area of the quaker's floor.
struct FloorWatch {
    struct Strike {
        Actor* actor;
        bool onTheArea, warned;
    };
    engine::Transform* area;
    engine::GameObject* crack;
    const Framework::Tasks::CollapseGroundTask* collapse;
    int index;
    std::vector<Strike>* strikes;
    void OnStruck(Actor* struck) {
        const engine::Vector3 c = area->position();
        strikes->push_back({struck, struck->InsideCircle({c.x, c.y}, 0.55f) && collapse->IsDangerous(index),
                            crack->activeSelf()});
    }
};

TEST(SkillLabTasks, TheIceHouseHealsTheTeamOfWhoeverStandsInItsYardAndTheFloorCollapsesUnderTheHeroes) {
    TestWorld world(RAVUDE_TEST_CONTENT_DIR, 1);
    auto log = std::make_shared<LabLog>();
    BattleEvents::Callback<engine::GameObject*, float> heard(log, &LabLog::OnHealed);
    BattleEvents::Listen(BattleEvents::Key::BUFF_HEALTH, heard);
    ASSERT_TRUE(world.LoadScene("SkillLabTasks"));
    world.Frame();
    Actor* frostfoot = FindActor(world, "Frostfoot");
    Actor* house = FindActor(world, "IceHouse");
    Actor* quaker = FindActor(world, "Quaker");
    ASSERT_TRUE(frostfoot && house && quaker);
    log->frostfoot = frostfoot->gameObject();
    log->yard = house->gameObject()->GetComponentInChildren<Framework::Skills::IceHouseHealing>(true);
    ASSERT_NE(log->yard, nullptr);
    auto* yardBox = log->yard->gameObject()->GetComponent<engine::BoxCollider2D>();
    engine::Transform* feet = frostfoot->transform()->Find("ColdFeet");
    ASSERT_TRUE(yardBox && feet);

    // Every strike of the floor: who was struck, and whether it stood on the warned, collapsing area.
    auto strikes = std::make_shared<std::vector<FloorWatch::Strike>>();
    auto* collapse = quaker->gameObject()->GetComponentInChildren<Framework::Tasks::CollapseGroundTask>(true);
    ASSERT_NE(collapse, nullptr);
    std::vector<std::shared_ptr<FloorWatch>> watches;
    int areas = 0;
    for (engine::Transform* area : quaker->transform()->Find("Floor")->children()) {
        auto* fall = area->gameObject()->GetComponentInChildren<Framework::Tasks::AreaDamageTask>(true);
        ASSERT_NE(fall, nullptr);
        auto watch = std::make_shared<FloorWatch>(
            FloorWatch{area, area->Find("Crack")->gameObject(), collapse, areas++, strikes.get()});
        fall->OnDealDamage.Add(BrackwynGames::EventSystem::Callback<Actor*>(watch, &FloorWatch::OnStruck));
        watches.push_back(watch);
    }
    EXPECT_EQ(areas, 6);

    // Whether a floor strike lands on a hero is up to the fight's course; so while an area is warned, the
    // knight is held on it (the first warned area), and the strikes must still only hit who stands on one.
    Actor* knight = FindActor(world, "Knight");
    ASSERT_NE(knight, nullptr);
    for (int frame = 0; frame < 40 * 60; ++frame) {
        for (int i = 0; i < areas; ++i)
            if (collapse->IsDangerous(i) && knight->gameObject()->activeInHierarchy()) {
                knight->transform()->SetPosition(watches[static_cast<size_t>(i)]->area->position());
                break;
            }
        // Likewise the archer is held with its cold feet in the yard (the house heals while they are in it).
        if (frostfoot->gameObject()->activeInHierarchy()) {
            const engine::Vector3 c = yardBox->bounds().center;
            const engine::Vector3 toFeet = feet->position() - frostfoot->transform()->position();
            frostfoot->transform()->SetPosition(
                {c.x - toFeet.x, c.y - toFeet.y, frostfoot->transform()->position().z});
        }
        const engine::Vector3 f = feet->position();
        log->feetInYard = frostfoot->gameObject()->activeInHierarchy() && yardBox->OverlapPoint({f.x, f.y});
        world.Frame();
        if (log->healsToFrostfootInYard > 0 && !strikes->empty()) break;
    }
    BattleEvents::Unlisten(BattleEvents::Key::BUFF_HEALTH, heard);

    EXPECT_EQ(log->healsWhileYardIdle, 0);
    EXPECT_GT(log->healsToFrostfootInYard, 0);
    EXPECT_FLOAT_EQ(log->frostfootAmount, frostfoot->Health()->MaxHealth() * 0.04f + 20);
    // The whole side is healed with it, the house included.
    EXPECT_NE(std::find(log->healed.begin(), log->healed.end(), house->gameObject()), log->healed.end());
    ASSERT_FALSE(strikes->empty());
    for (const FloorWatch::Strike& s : *strikes) {
        EXPECT_EQ(s.actor->TeamId(), 0);
        EXPECT_TRUE(s.onTheArea);
        EXPECT_TRUE(s.warned);
    }
}

}  // namespace
}  // namespace battletest
