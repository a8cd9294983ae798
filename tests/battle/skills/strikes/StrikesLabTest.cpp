// The "SkillLabStrikes" scene on the game's content: the lab heroes and monsters fight on their brains,
// and every strike kind acts in the fight (cast, or for the reactions, seen at work).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/strikes/FireChains.h"
#include "battle/skills/strikes/SpiritAssault.h"
#include "battle/skills/strikes/TransformHero.h"
#include "battle/skills/strikes/WeakPoint.h"
#include "engine/GameObject.h"
#include "framework/attributes/AttributeGroup.h"
#include "support/TestWorld.h"

namespace strikes {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

// Gathers what the fight reports through events: the names of the skills cast, and whether a
// watched attribute rose above its first value.
class CastLog : public engine::Behaviour {
public:
    std::set<std::string> cast;  // the skill objects' names
    void OnCast(Actor*, Framework::Skills::BaseSkill* skill) {
        if (skill) cast.insert(skill->gameObject()->name());
    }
    void OnBonus(float value) {
        // The -1 marks that nothing has been heard yet, which works because the multiplier is not
        // negative. If 1.5 is told first and 2 later, the base stays 1.5 and the bonus counts as
        // seen.
        if (base < 0) base = value;  // told at once with the value before any hit
        bonusSeen = bonusSeen || value > base;
    }
    float base = -1;
    bool bonusSeen = false;

protected:
    void Awake() override {
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &CastLog::OnCast));
    }
    void OnDestroy() override {
        // The event registry is reached without a world, so the handler must be taken off with the
        // same object, method and key before this object goes.
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &CastLog::OnCast));
    }
};

// Searches anew on each call, because actors and their skills come and go during the fight.
template <class T>
std::vector<T*> All(TestWorld& world) {
    return world.engine().FindObjectsOfType<T>();
}

TEST(StrikesLab, EveryStrikeKindActsInTheLabFight) {
    const std::set<std::string> wanted = {"BoneChain", "SoulCharge",  "HolyBurst",    "Marks", "ShadowSlash",
                                          "Blink",     "RangeCombo",  "ArrowRain",    "Lasso", "SummonImps",
                                          "LayMines",  "FocusAttack", "TransformHero"};
    std::set<std::string> cast;
    bool chained = false, turret = false, copied = false, bonus = false;
    // Captures by reference, so each call judges what has been gathered so far.
    auto allSeen = [&] {
        for (const std::string& name : wanted)
            if (!cast.count(name)) return false;
        return chained && turret && copied && bonus;
    };
    // One fight a seed, to its end or for a minute, until every kind has shown itself.
    for (uint32_t seed = 1; seed <= 6 && !allSeen(); ++seed) {
        // A new world for each seed. What was seen is kept outside the loop, so the kinds may show
        // themselves in different fights.
        TestWorld world(RAVUDE_TEST_CONTENT_DIR, seed);
        ASSERT_TRUE(world.LoadScene("SkillLabStrikes"));
        auto* sandbox = world.engine().FindObjectOfType<Framework::Sandbox::BattleSandbox>();
        ASSERT_TRUE(sandbox);
        // Set up before the first frames, so that casts made in them can be logged.
        auto* log = world.Create("CastLog")->AddComponent<CastLog>();
        world.Frames(2);
        for (auto* weak : All<Framework::Skills::WeakPoint>(world))
            weak->Caster()->Attribute()->AddListener("crit mul", {log, &CastLog::OnBonus});
        for (int frame = 0; frame < 60 * 60 && !sandbox->IsOver(); ++frame) {
            world.Frame();
            // Looks at every tenth frame, six times a second, to spare the searches. Chains,
            // turrets and copies last for a while, so they can be sampled, whereas casts are over
            // at once and go through the log.
            if (frame % 10) continue;
            for (auto* fire : All<Framework::Skills::FireChains>(world))
                chained = chained || fire->ChainCount() > 0;
            for (auto* spirit : All<Framework::Skills::SpiritAssault>(world))
                turret = turret || spirit->CurrentTurret();
            for (auto* shift : All<Framework::Skills::TransformHero>(world))
                copied = copied || shift->Minion();
        }
        // Must happen inside the loop, since the log goes away with this seed's world.
        cast.insert(log->cast.begin(), log->cast.end());
        bonus = bonus || log->bonusSeen;
    }
    // Checks the names one by one, so that a failure lists the kinds that were never cast.
    for (const std::string& name : wanted) EXPECT_TRUE(cast.count(name)) << name << " never cast";
    EXPECT_TRUE(chained) << "no fire chain stood";
    EXPECT_TRUE(turret) << "no mine called a turret";
    EXPECT_TRUE(copied) << "no hero was copied";
    EXPECT_TRUE(bonus) << "the weak point never gave its bonus";
}

}  // namespace
}  // namespace strikes
