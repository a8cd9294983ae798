/*
 * Begin walks each hero's skills, picks one dealer per eligible skill and adds the loaded modifier
 * to that dealer's damage source, plus the optional effect, which is one instance given to all
 * these dealers.
 */
#include "battle/skills/talents/SkillDamageTalent.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/SkillDealers.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void SkillDamageTalent::Fields(engine::FieldVisitor& f) {
    f("_modData", _modData);
    f("_damageEffect", _damageEffect);
}

void SkillDamageTalent::Begin() {
    ForEachPlayer([this](Actor* hero) {
        const auto skills = hero->SkillEngine()->AllSkills();
        for (const auto& ref : skills) {
            Skills::BaseSkill* skill = ref.Get();
            // The lock is tested only here, so a skill unlocked after Begin gets neither the
            // modifier nor the effect.
            if (!skill || skill->Id() == Skills::BaseSkill::BASIC_ATTACK || skill->IsLocked()) continue;
            Damage::DamageDealer* dealer = Skills::SkillDealers::FirstDealer(skill, true);
            if (!dealer) continue;
            if (Damage::BaseDamageEffect* effect = _damageEffect.Get()) dealer->AddEffect(effect);
            dealer->Source().AddModifier(_modData.Modifier());
        }
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::SkillDamageTalent);
