/*
 * Applies one of Kritcat's skill levels by overwriting values on the components and status
 * templates that carry the skill out. OnSetUpgrade chooses a table by skill id, Entry fetches the
 * number for the level, and the number goes to a setter on the wired target. Gains, modifiers and
 * the shield share are stored as percent and divided by 100 on the way, while damage percentages
 * and durations are passed on as they stand. A null entry leaves the target's present value alone.
 */
#include "battle/skills/upgraders/KritcatSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/StealthAttributeEffect.h"
#include "battle/effects/status/ShieldStatuses.h"
#include "battle/skills/buffs/BuffByEnemyNumber.h"

namespace Framework::Skills {

// Visits the wired targets first, then the level tables, each under its member's own name.
// _stealDuration and _neverDeathShield are game objects here, and the component wanted from them
// is looked up only when a level is set.
void KritcatSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_brigandDamageDealer", _brigandDamageDealer);
    f("_stealDuration", _stealDuration);
    f("_trickDamageDealer", _trickDamageDealer);
    f("_greedyBagDamageDealer", _greedyBagDamageDealer);
    f("_lamPhatBuff", _lamPhatBuff);
    f("_twoFingerEffect", _twoFingerEffect);
    f("_neverDeathShield", _neverDeathShield);
    f("VungDaoTacDamages", VungDaoTacDamages);
    f("VungDaoTacDamageSteal", VungDaoTacDamageSteal);
    f("VungDaoTacStealDuration", VungDaoTacStealDuration);
    f("ThuThuatDamages", ThuThuatDamages);
    f("TuiThamLamDamages", TuiThamLamDamages);
    f("LamPhatDamageBuffs", LamPhatDamageBuffs);
    f("BacThay2NgonStolenArmors", BacThay2NgonStolenArmors);
    f("NeverDeathShieldHP", NeverDeathShieldHP);
}

void KritcatSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0: {
            if (const float* d = Entry(VungDaoTacDamages, level, "VungDaoTacDamages"))
                SetDamagePercent(_brigandDamageDealer.Get(), *d, "_brigandDamageDealer");
            // The damage has been written by this point, so a template without the steal component
            // loses only the percentage and the duration.
            auto* steal = FoundOn<Damage::StealthAttributeEffect>(_stealDuration.Get());
            if (!steal) {
                Missing("_stealDuration (a StealthAttributeEffect)");
                break;
            }
            // An entry of 20 reaches the effect as 0.2 per stack.
            if (const float* p = Entry(VungDaoTacDamageSteal, level, "VungDaoTacDamageSteal"))
                steal->SetPercentageGainPerStack(*p / 100);
            if (const float* s = Entry(VungDaoTacStealDuration, level, "VungDaoTacStealDuration"))
                steal->SetDuration(*s);
            break;
        }
        case 1:
            // One entry serves all the trick's dealers, so they share the same damage percentage
            // at a given level.
            if (const float* d = Entry(ThuThuatDamages, level, "ThuThuatDamages"))
                for (const auto& dealer : _trickDamageDealer)
                    SetDamagePercent(dealer.Get(), *d, "_trickDamageDealer");
            break;
        case 2:
            if (const float* d = Entry(TuiThamLamDamages, level, "TuiThamLamDamages"))
                SetDamagePercent(_greedyBagDamageDealer.Get(), *d, "_greedyBagDamageDealer");
            break;
        case 3:
            // The target is checked before the table, so an unset buff is reported by name and no
            // entry is looked up for it.
            if (!_lamPhatBuff) {
                Missing("_lamPhatBuff");
            } else if (const float* b = Entry(LamPhatDamageBuffs, level, "LamPhatDamageBuffs")) {
                _lamPhatBuff->ModData().SetValue(*b / 100);
            }
            break;
        case 4:
            if (!_twoFingerEffect) {
                Missing("_twoFingerEffect");
            } else if (const float* p = Entry(BacThay2NgonStolenArmors, level, "BacThay2NgonStolenArmors")) {
                _twoFingerEffect->SetPercentageGainPerStack(*p / 100);
            }
            break;
        case 5:
            // The shield declared in this condition stays in scope in the else branch, where it is
            // known to be non-null. An entry of 35 is stored as a share of 0.35.
            if (auto* shield = FoundOn<Status::DamageProtectionShield>(_neverDeathShield.Get()); !shield) {
                Missing("_neverDeathShield (a DamageProtectionShield)");
            } else if (const float* p = Entry(NeverDeathShieldHP, level, "NeverDeathShieldHP")) {
                shield->SetShieldPercentage(*p / 100);
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::KritcatSkillUpgrader);
