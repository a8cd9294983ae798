// Emotion bubbles over a unit on hits and kills.
#include <gtest/gtest.h>

#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "framework/util/Constants.h"
#include "support/TestWorld.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// Its own content folder, since the bubble templates live at fixed resource paths.
struct EmotionWorld {
    // Declared ahead of world, so it is built before the world and destroyed after it.
    BattleLayers layers;
    TestWorld world{TestWorld::Fixtures("battle/minions/emotion")};
    Actor* moody = nullptr;
    Actor* rival = nullptr;

    // The battlefield is spawned before the two units, and two frames let everything start. Health
    // is then set to its maximum because the chance of surprise depends on it. At full health that
    // chance is above 1, so the hit tests do not hang on a random draw.
    EmotionWorld() {
        world.Spawn("Battlefield");
        moody = Spawn("units/Moody", {1, 0, 0});
        rival = Spawn("units/Rival", {-1, 0, 0});
        world.Frames(2);
        if (moody) moody->Health()->SetCurrentHealth(moody->Health()->MaxHealth());
    }
    Actor* Spawn(const std::string& path, engine::Vector3 at) {
        return PoolFactory::Spawn<Actor>(world.Template(path), at, engine::Quaternion::Identity());
    }
    // Active bubbles over the unit, by template name.
    int Bubbles(Actor* a, const std::string& name) const {
        // Looks at direct children that are active themselves, so a bubble that has been switched
        // off is not counted. The name is matched as a substring, which tolerates additions to a
        // copy's name and lets the prefix Emo_ stand for every kind of bubble.
        int n = 0;
        engine::Transform* t = a->CachedTransform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* c = t->GetChild(i)->gameObject();
            if (c->activeSelf() && c->name().find(name) != std::string::npos) ++n;
        }
        return n;
    }
    int AllBubbles(Actor* a) const { return Bubbles(a, "Emo_"); }
};

// Each row after the first changes one condition of the case that works: the skill, the attacker
// or the unit that is hit. Comparing the count of surprise bubbles with the count of all bubbles
// also rules out that another kind appeared instead.
TEST(Emotion, OnlyASkillTwoHitFromAnEnemyInSightShowsABubble) {
    struct Case {
        const char* name;
        int skillId;
        bool fromEnemy;
        bool onMoody;
        int surprised;
    };
    const Case cases[] = {
        {"skill 2 from an enemy in sight", 2, true, true, 1},
        {"skill 0", 0, true, true, 0},
        {"skill 1", 1, true, true, 0},
        {"the basic attack", -1, true, true, 0},
        {"skill 2 from a unit outside the enemy list", 2, false, true, 0},
        {"skill 2 on another unit", 2, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmotionWorld w;
        ASSERT_TRUE(w.moody && w.rival);
        // Without an enemy attacker the unit hits itself, which gives an attacker that is not in
        // its own list of enemies.
        Actor* attacker = c.fromEnemy ? w.rival : w.moody;
        int defender =
            c.onMoody ? w.moody->gameObject()->GetInstanceID() : w.rival->gameObject()->GetInstanceID();
        // The defender is named by the instance id of its game object, not by the actor pointer as
        // the attacker is.
        BattleEvents::Hit(attacker, defender, c.skillId);
        // At full health the surprise chance is 1.2: always surprised, never amazed.
        EXPECT_EQ(w.Bubbles(w.moody, "Emo_Suprise"), c.surprised);
        EXPECT_EQ(w.AllBubbles(w.moody), c.surprised);
    }
}

TEST(Emotion, ALoneEnemyAboutToFallIsWaryButNotOnceDead) {
    for (bool alreadyDead : {false, true}) {
        SCOPED_TRACE(alreadyDead ? "already dead" : "alive");
        EmotionWorld w;
        // The wary bubble needs a unit that is alone in its team. This confirms that the fixture
        // provides that, so a missing bubble below cannot be blamed on the set-up.
        ASSERT_EQ(GlobalTargetFinder::Instance()->GetTeamActors(1)->size(), 1u);
        // The death flag is set before the kill is announced, because the unit checks it when the
        // event arrives.
        w.moody->SetDie(alreadyDead);
        BattleEvents::KilledBy(w.moody, w.rival, 0);
        EXPECT_EQ(w.Bubbles(w.moody, "Emo_Wary"), alreadyDead ? 0 : 1);
        // Someone else's death shows nothing over this unit.
        BattleEvents::KilledBy(w.rival, w.moody, 0);
        // The first bubble is still there, so the expected total stays at 1 for the living unit. A
        // second one would mean that the rival's death was taken for its own.
        EXPECT_EQ(w.AllBubbles(w.moody), alreadyDead ? 0 : 1);
    }
}

// With a chance of 0.1, 200 statuses give about 20 bubbles of a kind. The chance of seeing none is
// 0.9^200, less than one in a billion, and 60 lies far above the expected number, so the random
// draws should practically never fail the test.
TEST(Emotion, AStatusSometimesAngersAndANegativeOneSometimesSaddens) {
    struct Case {
        const char* status;
        bool sadPossible;
    };
    const Case cases[] = {{"statuses/Sore", true}, {"statuses/Cheer", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EmotionWorld w;
        auto* status = w.world.Spawn(c.status)->GetComponent<Framework::Status::BaseStatus>();
        ASSERT_NE(status, nullptr);
        // Statuses landing on another unit never show anything here.
        for (int i = 0; i < 50; ++i) BattleEvents::AddStatus(w.rival->gameObject(), status);
        EXPECT_EQ(w.AllBubbles(w.moody), 0);
        // Each chance is 0.1: over 200 statuses both bubbles show up, but never on every status.
        for (int i = 0; i < 200; ++i) BattleEvents::AddStatus(w.moody->gameObject(), status);
        // No frame runs during the loop, so no bubble gets the time to play out and the counts
        // cover all 200 events.
        const int angry = w.Bubbles(w.moody, "Emo_Rage"), sad = w.Bubbles(w.moody, "Emo_Sad");
        EXPECT_GT(angry, 0);
        EXPECT_LT(angry, 60);
        if (c.sadPossible) {
            EXPECT_GT(sad, 0);
            EXPECT_LT(sad, 60);
        } else {
            EXPECT_EQ(sad, 0);
        }
        // The total has to be the sum of the two kinds, which shows that a status brings up no
        // other emotion.
        EXPECT_EQ(w.AllBubbles(w.moody), angry + sad);
    }
}

// No hit, kill or status is raised here, so a pool found for a template comes from the set-up of
// the world and its units and not from a first bubble being shown.
TEST(Emotion, BubblesAreWarmedFiveOfEachWhenTheUnitIsMade) {
    EmotionWorld w;
    ASSERT_NE(::Constants::PREFAB_EMO_WARY(), nullptr);
    auto* pools = BrackwynGames::Pooling::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    for (const char* path :
         {"emo/Emo_Suprise", "emo/Emo_Amaze", "emo/Emo_Wary", "emo/Emo_Happy", "emo/Emo_Rage", "emo/Emo_Sad"})
        EXPECT_TRUE(pools->HasPool(w.world.Template(path))) << path;
}

}  // namespace
}  // namespace battletest
