#pragma once
// A hero's skill levels reach the battle through one upgrader on the hero's root object. Battle set-up
// calls SetLevel once per learnt skill (ids 0 to 5) with the level index (stored level − 1); the hero's
// class then writes the per-level values of its tables into the components that carry out the skill.
// The skills themselves never read levels.
//
// Tables are indexed by level: a level index outside a table, a skill id outside 0 to 5 or a target that
// the template left unset writes nothing and logs an error naming the hero, the table and the index.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class BaseLevelUpgrader : public engine::Behaviour {
public:
    static constexpr int kSkillCount = 6;
    static constexpr int kNoLevel = -1;

    // Records level for skillId, then applies that skill's row. Ids outside 0 to 5 are refused.
    void SetLevel(int skillId, int level);
    // The last level index set for skillId (kNoLevel before any call or for a bad id).
    int LevelOf(int skillId) const;
    // A factor such as 1.3369 becomes the modifier value 0.3369.
    virtual float ConvertPercentageToAttributeValue(float percentage) const { return percentage - 1; }

    Character::Actor* Owner() const { return _actor.Get(); }

    void Awake() override;

protected:
    // The hero's switch on the skill id; an id without a case does nothing.
    virtual void OnSetUpgrade(int skillId, int level) = 0;

    // Entry level of table, or nullptr (with an error naming table) when the table has no such entry.
    const float* Entry(const std::vector<float>& table, int level, std::string_view table_name) const;
    const int* Entry(const std::vector<int>& table, int level, std::string_view table_name) const;
    // Writes percent / 100 − 1 as modifier 0 of the dealer's damage: a table entry of 250 makes the
    // skill deal 250 % of its base damage. A missing dealer logs an error and writes nothing.
    void SetDamagePercent(Damage::DamageDealer* dealer, float percent, std::string_view target_name) const;
    // Logs that target_name is not set on this hero's template; returns false so callers can `return`.
    bool Missing(std::string_view target_name) const;

private:
    std::array<int, kSkillCount> _levelSkills{kNoLevel, kNoLevel, kNoLevel, kNoLevel, kNoLevel, kNoLevel};
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Skills
