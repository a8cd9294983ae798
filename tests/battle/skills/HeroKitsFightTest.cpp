// Ginji, Zod, Brad, Dire Dice, Zena and Kritcat fight on their brains with their whole kits, at the lowest
// and at the highest skill level, in the "BattleTest" field: every skill of each kit is cast (the basic
// attack, skills 0 to 5 and the dash).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/strikes/SpiritAssault.h"
#include "battle/skills/upgraders/BaseLevelUpgrader.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

namespace herokits {
namespace {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

// Skill ids cast on the battle bus, by the caster's template name.
class CastLog : public engine::Behaviour {
public:
    std::map<std::string, std::set<int>> ids;
    void Listen() {
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &CastLog::OnCast));
    }
    void OnCast(Actor* caster, Framework::Skills::BaseSkill* skill) {
        if (caster && skill) ids[caster->gameObject()->name()].insert(skill->Id());
    }

protected:
    void OnDestroy() override {
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &CastLog::OnCast));
    }
};

const std::vector<std::string> kHeroes = {"Hero_Ginji",    "Hero_Zod",  "Hero_Brad",
                                          "Hero_DireDice", "Hero_Zena", "Hero_Kritcat"};

// The fights of one level index: two heroes at a time against the field's monsters, fought again until
// each kit has cast every skill or the time runs out.
std::map<std::string, std::set<int>> Fight(int level) {
    std::map<std::string, std::set<int>> cast;
    for (size_t pair = 0; pair < kHeroes.size(); pair += 2) {
        TestWorld world(RAVUDE_TEST_CONTENT_DIR, 3);
        EXPECT_TRUE(world.LoadScene("BattleTest"));
        auto* sandbox = world.engine().FindObjectOfType<Framework::Sandbox::BattleSandbox>();
        if (!sandbox) return cast;
        auto& heroes = sandbox->Heroes();
        heroes.resize(2);
        heroes[0]._template = world.Template("units/heroes/" + kHeroes[pair]);
        heroes[1]._template = world.Template("units/heroes/" + kHeroes[pair + 1]);
        auto* log = world.Create("CastLog")->AddComponent<CastLog>();
        log->Listen();
        world.Frame();
        for (int round = 0; round < 4; ++round) {
            for (const auto& unit : sandbox->Units()) {
                auto* up =
                    unit.actor
                        ? unit.actor->gameObject()->GetInterface<Framework::Skills::BaseLevelUpgrader>()
                        : nullptr;
                if (up)
                    for (int id = 0; id < Framework::Skills::BaseLevelUpgrader::kSkillCount; ++id)
                        up->SetLevel(id, level);
                // The assault's chance per mine is the upgrader's table (tested there); here every
                // mine that goes off raises a turret, so the fight shows the reaction whatever the seed.
                if (auto* assault = unit.actor
                                        ? unit.actor->gameObject()
                                              ->GetComponentInChildren<Framework::Skills::SpiritAssault>()
                                        : nullptr)
                    assault->SetChance(1);
            }
            for (int i = 0; i < 40 * 60 && !sandbox->IsOver(); ++i) {
                world.Frame();
                // The spirit assault is never cast: it answers a mine going off with a turret.
                for (const auto& unit : sandbox->Units())
                    if (auto* assault = unit.actor
                                            ? unit.actor->gameObject()
                                                  ->GetComponentInChildren<Framework::Skills::SpiritAssault>()
                                            : nullptr;
                        assault && assault->CurrentTurret())
                        log->ids[unit.actor->gameObject()->name()].insert(assault->Id());
            }
            sandbox->StartBattle();
            world.Frame();
        }
        for (const auto& [name, ids] : log->ids) cast[name].insert(ids.begin(), ids.end());
    }
    return cast;
}

TEST(HeroKits, EverySkillOfTheSixKitsIsCastAtTheLowestAndHighestLevel) {
    for (int level : {0, 9}) {
        std::map<std::string, std::set<int>> cast = Fight(level);
        for (const std::string& hero : kHeroes) {
            std::string seen;
            for (int id : cast[hero]) seen += std::to_string(id) + " ";
            for (int id : {-1, 0, 1, 2, 3, 4, 5, 6})
                EXPECT_TRUE(cast[hero].count(id)) << hero << " never cast skill " << id << " at level index "
                                                  << level << " (cast: " << seen << ")";
        }
    }
}

}  // namespace
}  // namespace herokits
