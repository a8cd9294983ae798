/*
 * Sets the values of a skill level on damage dealers, buff statuses, a passive and a skill's
 * cooldown. OnSetUpgrade is the single entry point and picks the table and target by slot. Some
 * values are percentages stored as fractions, while the damage multiplier and the cooldown are
 * stored exactly as the table has them, so the unit of a table depends on its slot.
 */
#include "battle/skills/upgraders/HeroMagicianUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/buffs/LuckSkills.h"
#include "battle/skills/passives/AddDamageEffectPassive.h"

namespace Framework::Skills {

// Each string repeats its member's spelling, odd ones such as _luckyCointDamage and
// _poorJookerDamageBuff included. Renaming a member without its string, or the other way round,
// would put the two out of step.
void HeroMagicianUpgrader::Fields(engine::FieldVisitor& f) {
    f("_riskyDiceDamageDealer", _riskyDiceDamageDealer);
    f("_luckyCoinDamageDealer", _luckyCoinDamageDealer);
    f("_poorJoker", _poorJoker);
    f("_magicTrick", _magicTrick);
    f("_luckStealer", _luckStealer);
    f("_criticalMagic", _criticalMagic);
    f("_riskyDiceDamage", _riskyDiceDamage);
    f("_luckyCointDamage", _luckyCointDamage);
    f("_poorJookerDamageBuff", _poorJookerDamageBuff);
    f("_magicTrickDamageMul", _magicTrickDamageMul);
    f("_luckStealerCooldown", _luckStealerCooldown);
    f("_critChance", _critChance);
}

void HeroMagicianUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(_riskyDiceDamage, level, "_riskyDiceDamage"))
                SetDamagePercent(_riskyDiceDamageDealer.Get(), *d, "_riskyDiceDamageDealer");
            break;
        case 1:
            if (const float* d = Entry(_luckyCointDamage, level, "_luckyCointDamage"))
                SetDamagePercent(_luckyCoinDamageDealer.Get(), *d, "_luckyCoinDamageDealer");
            break;
        case 2:
            if (const float* b = Entry(_poorJookerDamageBuff, level, "_poorJookerDamageBuff"))
                for (const auto& joker : _poorJoker) {
                    // A null joker is turned into a null game object, so an empty slot, a joker
                    // with no buff status and a status object without an AttributeStatus share one
                    // report. The loop then carries on with the next joker.
                    auto* status = FoundOn<Status::AttributeStatus>(joker ? joker->BuffStatus() : nullptr);
                    if (status)
                        status->SetValue(*b / 100);
                    else
                        Missing("_poorJoker (its buff status with an AttributeStatus)");
                }
            break;
        case 3:
            if (!_magicTrick) {
                Missing("_magicTrick");
            } else if (const float* m = Entry(_magicTrickDamageMul, level, "_magicTrickDamageMul")) {
                // A factor and not a percentage: an entry of 2 is passed as 2, and dividing by 100
                // as in the slots around it would shrink it a hundredfold.
                _magicTrick->SetDamageMultiplier(*m);
            }
            break;
        case 4:
            if (!_luckStealer) {
                Missing("_luckStealer");
            } else if (const float* c = Entry(_luckStealerCooldown, level, "_luckStealerCooldown")) {
                // Also unscaled, as the cooldown is set directly and not as a modifier on an
                // existing one.
                _luckStealer->SetCooldown(*c);
            }
            break;
        case 5:
            // The order of the tests matters: the passive must be known to exist before its damage
            // effect is asked for. The chance is set on that effect and not on the passive, with
            // 25 becoming 0.25.
            if (!_criticalMagic || !_criticalMagic->DamageEffect()) {
                Missing("_criticalMagic (with its damage effect)");
            } else if (const float* c = Entry(_critChance, level, "_critChance")) {
                _criticalMagic->DamageEffect()->SetChance(*c / 100);
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HeroMagicianUpgrader);
