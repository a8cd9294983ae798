/*
 * Checks and records a level, then hands it to the hero's OnSetUpgrade, which calls back into the
 * helpers here. Entry finds the table value, and the other helpers write it to a damage dealer or
 * skill. Failures are logged and leave the target unchanged instead of stopping the set-up, so one
 * bad row does not keep the others from being applied.
 */
#include "battle/skills/upgraders/BaseLevelUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Skills {

void BaseLevelUpgrader::Awake() {
    // The actor is looked up on this same object, not on its parents, so the upgrader has to sit
    // beside it for Owner to return one.
    _actor = gameObject()->GetComponent<Character::Actor>();
}

void BaseLevelUpgrader::SetLevel(int skillId, int level) {
    if (skillId < 0 || skillId >= kSkillCount) {
        engine::Log::Error("{}: no skill id {} to level (ids are 0 to {})", gameObject()->name(), skillId,
                           kSkillCount - 1);
        return;
    }
    // Recorded before the row is applied, so LevelOf returns the new level even if the table has
    // no entry for it or the target is unset.
    _levelSkills[static_cast<size_t>(skillId)] = level;
    OnSetUpgrade(skillId, level);
}

int BaseLevelUpgrader::LevelOf(int skillId) const {
    if (skillId < 0 || skillId >= kSkillCount) return kNoLevel;
    return _levelSkills[static_cast<size_t>(skillId)];
}

namespace {

template <class T>
const T* TableEntry(const engine::GameObject* owner, const std::vector<T>& table, int level,
                    std::string_view table_name) {
    // Level indexes start at 0: a table of 5 entries accepts 0 to 4, and kNoLevel (-1) is refused.
    // The pointer refers into the table itself, so it must be used before the table is changed.
    if (level >= 0 && static_cast<size_t>(level) < table.size()) return &table[static_cast<size_t>(level)];
    engine::Log::Error("{}: table {} has {} entries, no entry for level index {}", owner->name(), table_name,
                       table.size(), level);
    return nullptr;
}

}  // namespace

const float* BaseLevelUpgrader::Entry(const std::vector<float>& table, int level,
                                      std::string_view table_name) const {
    return TableEntry(gameObject(), table, level, table_name);
}

const int* BaseLevelUpgrader::Entry(const std::vector<int>& table, int level,
                                    std::string_view table_name) const {
    return TableEntry(gameObject(), table, level, table_name);
}

void BaseLevelUpgrader::SetDamagePercent(Damage::DamageDealer* dealer, float percent,
                                         std::string_view target_name) const {
    if (!dealer) {
        Missing(target_name);
        return;
    }
    // The write below replaces modifier 0 and does not create one, so the template's damage must
    // already have a modifier.
    if (dealer->Source().DamageAttribute().ModifierCount() == 0) {
        engine::Log::Error("{}: {} has no damage modifier for its level to scale", gameObject()->name(),
                           target_name);
        return;
    }
    // An entry of 250 becomes 2.5 and then 1.5 with the default conversion. The conversion is
    // virtual, so a hero class can map the factor differently.
    dealer->Source().SetModifierValue(0, ConvertPercentageToAttributeValue(percent / 100));
}

void BaseLevelUpgrader::SetAddedCooldownModifier(BaseSkill* skill, float value, const void* row,
                                                 std::string_view target_name) const {
    if (!skill) {
        Missing(target_name);
        return;
    }
    namespace Attr = BrackwynGames::Attributes;
    // Removal must come first, because both modifiers carry the same row as their source and
    // removing afterwards would take the new one too. Calls with 2 and then 3 for one row leave a
    // single modifier of 3, not a total of 5.
    skill->RemoveCooldownModifierFromSource(row);
    skill->AddCooldownModifier(
        std::make_shared<Attr::AttributeModifier>(value, Attr::AttributeModType::Flat, 100, row));
}

void BaseLevelUpgrader::AddEffectOnce(Damage::DamageDealer* dealer, Damage::BaseDamageEffect* effect,
                                      std::string_view target_name) const {
    if (!dealer || !effect) {
        Missing(target_name);
        return;
    }
    for (const auto& held : dealer->DamageEffects())
        if (held.Get() == effect) return;
    dealer->AddEffect(effect);
}

bool BaseLevelUpgrader::Missing(std::string_view target_name) const {
    engine::Log::Error("{}: upgrader target {} is not set on the template", gameObject()->name(),
                       target_name);
    return false;
}

}  // namespace Framework::Skills
