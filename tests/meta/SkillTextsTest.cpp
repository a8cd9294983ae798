// The skill panel's values texts against the battle: the cooldown line of every hero's skill gives, level
// by level, the cooldown its battle skill has once the hero's stored skill levels are applied, in every
// language the game offers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/upgraders/BaseLevelUpgrader.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "game/profile/GameManager.h"
#include "game/profile/HeroBalanceTables.h"
#include "support/TestWorld.h"

namespace {

using Framework::Skills::BaseLevelUpgrader;
using Framework::Skills::BaseSkill;

// Checks the cooldown numbers written in the localized skill texts against those of live battle
// skills. For each hero and skill the test finds the cooldown line in the English text, has
// BattleCooldowns spawn the hero and read the skill at every level, then parses the same line in
// each language and compares level by level. English must therefore be among the languages, and
// the translations must keep its line order.
constexpr int kLevels = 10;
constexpr const char* kLanguages[] = {"English", "German",  "Spanish", "Portuguese", "Russian",
                                      "Korean",  "Chinese", "Thai",    "Vietnamese", "Indonesian"};

// Empty parts in the middle are kept, so line positions stay comparable between languages. An
// empty string gives no parts, and a trailing separator adds none.
std::vector<std::string> SplitOn(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    return parts;
}

// The seconds of skill `id` of a hero template at its levels 1 to 10, the hero's other skills not learnt, as
// a battle sets it up (a set-up writes the same values for the same levels, so one hero serves all ten);
// empty when the hero has no skill of that id.
std::vector<float> BattleCooldowns(const std::string& heroTemplate, int id) {
    // Each call builds its own world, so the spawned hero and its pools do not outlive the call;
    // only the numbers are returned.
    TestWorld world;
    engine::GameObject* field = world.Create("Battlefield");
    field->AddComponent<engine::BoxCollider2D>()->SetSize({11, 4.2f});
    field->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    // Bits 8 and 9 are set, giving a mask of 256 + 512 = 768.
    field->AddComponent<Framework::Character::GlobalTargetFinder>()->SetActorMask((1 << 8) | (1 << 9));
    world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
    engine::GameObject* t = world.Template(heroTemplate);
    auto* hero = t ? BrackwynGames::Pooling::PoolFactory::Spawn<Framework::Character::Actor>(
                         t, engine::Vector3{}, engine::Quaternion::Identity())
                   : nullptr;
    if (!hero) return {};
    world.Frames(1);
    const BaseSkill* skill = nullptr;
    for (BaseSkill* s : hero->gameObject()->GetInterfacesInChildren<BaseSkill>(true))
        if (s->Id() == id) {
            skill = s;
            break;
        }
    if (!skill) return {};
    std::vector<float> seconds;
    for (int level = 1; level <= kLevels; ++level) {
        // Starts from zeros on every pass, so only the skill under test is learnt: id 2 at level 3
        // sets entry 2 to 3 and leaves the rest at 0. The id indexes the array directly and must
        // stay below kSkillCount, as the caller's loop ensures.
        std::array<int, BaseLevelUpgrader::kSkillCount> levels{};
        levels[static_cast<size_t>(id)] = level;
        Framework::Skills::ApplyStoredSkillLevels(*hero, levels);
        // Read after the levels are applied, since the same skill object is reused; level n ends
        // up at index n - 1.
        seconds.push_back(skill->Cooldown());
    }
    return seconds;
}

TEST(SkillTexts, CooldownLinesGiveTheBattleCooldownOfEveryLevel) {
    TestWorld world;
    std::map<std::string, nlohmann::json> texts;
    for (const char* language : kLanguages) {
        auto raw = world.resources().ReadText(std::string("localization/") + language + ".json");
        ASSERT_TRUE(raw) << language;
        texts[language] = nlohmann::json::parse(*raw);
    }
    const auto& templates = HeroBalanceTables::nameLoadResourceRavude;
    for (size_t hero = 0; hero < templates.size(); ++hero) {
        for (int skill = 0; skill < BaseLevelUpgrader::kSkillCount; ++skill) {
            // Text keys count skills from 1 while battle ids count from 0, so skill 0 reads
            // "_skillInfo_1". The hero index is shared by the name and template tables, which must
            // list heroes in the same order.
            const std::string key = std::string("HeroSkill/") + GameManager::nameHeroI2[hero] +
                                    "_skillInfo_" + std::to_string(skill + 1);
            const std::vector<std::string> english = SplitOn(texts["English"].value(key, ""), '\n');
            int line = -1;
            // Only the English label is known here, so its line number stands in for the label in
            // the other languages. If several lines start with it, the last one counts.
            for (size_t i = 0; i < english.size(); ++i)
                if (english[i].rfind("Cooldown:", 0) == 0) line = static_cast<int>(i);
            // Covers a missing key as well: its empty text has no lines, so the skill is skipped
            // before any hero is spawned.
            if (line < 0) continue;
            const std::vector<float> battle =
                BattleCooldowns(std::string("units/heroes/") + templates[hero], skill);
            ASSERT_EQ(battle.size(), static_cast<size_t>(kLevels)) << key << ": the hero has no battle skill";
            for (const char* language : kLanguages) {
                const std::vector<std::string> lines = SplitOn(texts[language].value(key, ""), '\n');
                ASSERT_LT(static_cast<size_t>(line), lines.size()) << language << " " << key;
                const std::string& text = lines[static_cast<size_t>(line)];
                // Drops the translated label and splits the rest, so "Cooldown: 9/8" gives " 9"
                // and "8". Without a colon, npos + 1 wraps to 0 and the whole line is used.
                const std::vector<std::string> values = SplitOn(text.substr(text.find(':') + 1), '/');
                // A single value stands for all ten levels; otherwise there must be one per level,
                // because a shorter list would be indexed past its end below.
                ASSERT_TRUE(values.size() == 1 || values.size() == static_cast<size_t>(kLevels))
                    << language << " " << key << ": " << text;
                for (int level = 1; level <= kLevels; ++level) {
                    const std::string& shown =
                        values[values.size() == 1 ? 0 : static_cast<size_t>(level - 1)];
                    // std::stof skips leading spaces and stops at the first character that is not
                    // part of the number, so a unit after it does no harm; text with no number
                    // throws.
                    EXPECT_NEAR(std::stof(shown), battle[static_cast<size_t>(level - 1)], 1e-3)
                        << language << " " << key << " at skill level " << level << ": " << text;
                }
            }
        }
    }
}

}  // namespace
