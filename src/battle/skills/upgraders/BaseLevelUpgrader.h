#pragma once
// A hero's skill levels reach the battle through one upgrader on the hero's root object. Battle set-up
// calls SetLevel once per learnt skill (ids 0 to 5) with the level index (stored level − 1); the hero's
// class then writes the per-level values of its tables into the components that carry out the skill.
// The skills themselves never read levels.
//
// A set-up may run more than once on one hero (a level gained mid-battle, the pooled hero's next
// battle), and each run must leave the same values as the first. Rows that overwrite a value do so by
// nature; rows that add something use the helpers below, which keep what they added and replace its
// value: a cooldown modifier is keyed by the row and put back with the new value, an on-hit effect is
// added only where the dealer does not hold it yet.
//
// Tables are indexed by level: a level index outside a table, a skill id outside 0 to 5 or a target that
// the template left unset writes nothing and logs an error naming the hero, the table and the index.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class BaseDamageEffect;
class DamageDealer;
}  // namespace Framework::Damage

namespace Framework::Skills {

class BaseSkill;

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
    // Gives skill's cooldown one Flat modifier (order 100) of value for row (any address that names the
    // row, such as its table): the modifier an earlier call added for the same row is taken back first.
    void SetAddedCooldownModifier(BaseSkill* skill, float value, const void* row,
                                  std::string_view target_name) const;
    // Adds effect to dealer unless the dealer already holds it.
    void AddEffectOnce(Damage::DamageDealer* dealer, Damage::BaseDamageEffect* effect,
                       std::string_view target_name) const;
    // The first component of kind T on a template or below it (inactive objects included), or none.
    template <class T>
    static T* FoundOn(const engine::GameObject* holder) {
        return holder ? holder->GetInterfaceInChildren<T>(true) : nullptr;
    }
    // Logs that target_name is not set on this hero's template; returns false so callers can `return`.
    bool Missing(std::string_view target_name) const;

private:
    std::array<int, kSkillCount> _levelSkills{kNoLevel, kNoLevel, kNoLevel, kNoLevel, kNoLevel, kNoLevel};
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Skills
