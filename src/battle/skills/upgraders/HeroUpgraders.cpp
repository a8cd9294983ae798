/*
 * Turns a skill level into concrete settings for six heroes, with one upgrader class per hero.
 * OnSetUpgrade picks the skill by id, gets the number for the level through Entry, follows a
 * reference to the object that holds the setting, often by way of a status or bullet template, and
 * writes it there. Two witch skills work their numbers out from a base and a step instead. Numbers
 * are absolute, so a level never builds on the one set before. When a reference or template leads
 * nowhere, its name usually goes to Missing and that write is skipped. Constructors supply default
 * tables, and Fields shows tables and references to a visitor.
 */
#include "battle/skills/upgraders/HeroUpgraders.h"

#include "battle/actors/Actor.h"
#include "battle/actors/totems/LittleDoctorTotemHealing.h"
#include "battle/actors/traps/StatusSurfaceIdleState.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/effects/status/AttributeStatuses.h"
#include "battle/effects/status/CompositeStatus.h"
#include "battle/effects/status/DamageOvertime.h"
#include "battle/effects/status/ShieldStatuses.h"
#include "battle/skills/buffs/Buff.h"
#include "battle/skills/buffs/CombatBuffs.h"
#include "battle/skills/buffs/HealingSkills.h"
#include "battle/skills/buffs/HealthBuffs.h"
#include "battle/skills/buffs/IncreaseBulletNumberPassive.h"
#include "battle/skills/catalogue/EnhanceSummon.h"
#include "battle/skills/catalogue/Summon.h"
#include "battle/skills/passives/BleedingStrike.h"
#include "battle/skills/passives/BlockingDamage.h"
#include "battle/skills/passives/ReflectDamage.h"
#include "battle/skills/passives/SeekBlood.h"
#include "battle/skills/strikes/ShadowSlash.h"
#include "battle/skills/strikes/WeakPoint.h"
#include "battle/skills/triggers/AutoSwap.h"
#include "battle/tasks/AreaDamageTask.h"
#include "battle/tasks/RangeShotTask.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "battle/tasks/nodes/BulletSpawnTasks.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/MinionAttributePercentage.h"

namespace Framework::Skills {

using Status::BaseStatus;

namespace {

// The status template at index of a buff task's list, or none.
engine::GameObject* TemplateAt(const RefList<engine::GameObject>& templates, size_t index) {
    // Yields null both for an index past the end and for an empty slot. Callers pass the result
    // straight to FoundOn, so FoundOn has to accept null. With a single template in the list,
    // index 0 gives that template and index 1 gives null.
    return index < templates.size() ? templates[index].Get() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------------------ sword

HeroSwordUpgrade::HeroSwordUpgrade()
    : SwordWindDamages{43.4f, 46.33f, 49.84f, 51.92f, 53.82f, 56.8f, 58.98f, 60.48f, 63.43f, 65.97f},
      DreamShieldArmorBuff{10, 11, 12, 13, 14, 15, 17, 19, 22, 25},
      ShockWaveDamages{112, 123.2f, 135.5f, 149, 163.9f, 180.3f, 198.4f, 218.2f, 240, 264.1f},
      MightySlashCooldown{30, 28.5f, 27, 25.5f, 24, 22.5f, 21, 20.5f, 19, 17.5f},
      SoulVorrinStunDurations{0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 1.05f, 1.15f},
      PowerVorrinArmor{1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2, 2.1f, 2.2f, 2.3f, 2.5f} {}

// The string is the name under which the visitor meets the member. Several tables share one type,
// so a name paired with the wrong table would still compile and would feed one skill's numbers to
// another.
void HeroSwordUpgrade::Fields(engine::FieldVisitor& f) {
    f("_swordWindDamage", _swordWindDamage);
    f("_dreamShield", _dreamShield);
    f("_shockwaveDamage", _shockwaveDamage);
    f("_mightySlash", _mightySlash);
    f("_soulVorrin", _soulVorrin);
    f("_powerVorrin", _powerVorrin);
    f("SwordWindDamages", SwordWindDamages);
    f("DreamShieldArmorBuff", DreamShieldArmorBuff);
    f("ShockWaveDamages", ShockWaveDamages);
    f("MightySlashCooldown", MightySlashCooldown);
    f("SoulVorrinStunDurations", SoulVorrinStunDurations);
    f("PowerVorrinArmor", PowerVorrinArmor);
}

// Entry counts from 0, so with the default tables level 0 picks the first number and level 9 the
// last. A null from Entry leaves the skill as it was.
void HeroSwordUpgrade::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            // Damage tables go to SetDamagePercent as whole percents, 43.4 at level 0, while most
            // of the other percent tables are divided by 100 before they are written. Keep the two
            // conventions apart when adding a skill.
            if (const float* v = Entry(SwordWindDamages, level, "SwordWindDamages"))
                for (const auto& d : _swordWindDamage) SetDamagePercent(d.Get(), *v, "_swordWindDamage");
            break;
        case 1:
            if (const float* v = Entry(DreamShieldArmorBuff, level, "DreamShieldArmorBuff"))
                for (const auto& buff : _dreamShield) {
                    // The armor buff sits two steps away: the buff task lists status templates,
                    // and the first of them must carry a DreamShield. A null buff is caught before
                    // its list is touched.
                    auto* shield = buff.Get()
                                       ? FoundOn<Status::DreamShield>(TemplateAt(buff.Get()->Statuses(), 0))
                                       : nullptr;
                    if (!shield) {
                        Missing("_dreamShield (a dream shield status)");
                        // Goes on to the next buff, so one without a dream shield does not keep
                        // the rest of the list from getting the level.
                        continue;
                    }
                    // Percent to fraction: 10 at level 0 becomes 0.10, and 25 at level 9 becomes
                    // 0.25.
                    shield->ArmorBuff().SetValue(*v / 100);
                }
            break;
        case 2:
            if (const float* v = Entry(ShockWaveDamages, level, "ShockWaveDamages"))
                for (const auto& d : _shockwaveDamage) SetDamagePercent(d.Get(), *v, "_shockwaveDamage");
            break;
        case 3:
            // This table falls as the level rises, from 30 to 17.5, because the number is a period
            // and a shorter one is the improvement. It is passed on undivided.
            if (const float* v = Entry(MightySlashCooldown, level, "MightySlashCooldown")) {
                if (AutoSwap* swap = _mightySlash.Get())
                    swap->SetPeriod(*v);
                else
                    Missing("_mightySlash");
            }
            break;
        case 4:
            if (const float* v = Entry(SoulVorrinStunDurations, level, "SoulVorrinStunDurations")) {
                // The stun's length belongs to the status prefab that the effect points to, not to
                // the effect itself. A null effect and a prefab without a BaseStatus both end in
                // the same Missing call.
                Damage::StatusDamageEffect* effect = _soulVorrin.Get();
                if (BaseStatus* stun = effect ? FoundOn<BaseStatus>(effect->StatusPrefab()) : nullptr)
                    stun->SetDuration(*v);
                else
                    Missing("_soulVorrin");
            }
            break;
        case 5:
            if (const float* v = Entry(PowerVorrinArmor, level, "PowerVorrinArmor")) {
                // Small percents turn into small fractions here: 1.5 at level 0 is written as
                // 0.015 and 2.5 at level 9 as 0.025.
                if (BuffByHealthLost* power = _powerVorrin.Get())
                    power->SetPercentBuffAdd(*v / 100);
                else
                    Missing("_powerVorrin");
            }
            break;
        default:
            break;
    }
}

// -------------------------------------------------------------------------------------------- bow

HeroBowUpgrade::HeroBowUpgrade()
    : ShackleTime{4, 4.15f, 4.3f, 4.45f, 4.6f, 4.75f, 4.9f, 5.05f, 5.2f, 5.35f},
      ShackleNumberTarget{4, 4, 4, 4, 5, 5, 5, 6, 6, 6},
      LightingBombDamages{155.72f, 161.29f, 172.42f, 183.27f, 195.99f,
                          210.79f, 222.87f, 235.99f, 258.79f, 275.87f},
      BalisticShotDamages{121,     145.2f,  159.72f, 175.69f, 193.26f,
                          212.58f, 233.84f, 257.23f, 282.95f, 311.24f},
      DoubleArrowRate{20, 25, 30, 35, 40, 45, 50, 55, 60, 65} {}

// The constructor gives CritRateOvertimeBuff and CrysisDamageBuff no default numbers, unlike the
// other tables. They start empty, and skills 3 and 5 depend on them being filled before a level is
// set.
void HeroBowUpgrade::Fields(engine::FieldVisitor& f) {
    f("_shackle", _shackle);
    f("_statusDamage", _statusDamage);
    f("_lightingBombDamage", _lightingBombDamage);
    f("_balisticShotDamage", _balisticShotDamage);
    f("_buffCritOvertime", _buffCritOvertime);
    f("_doubleArrow", _doubleArrow);
    f("_crysisDamage", _crysisDamage);
    f("ShackleTime", ShackleTime);
    f("ShackleNumberTarget", ShackleNumberTarget);
    f("LightingBombDamages", LightingBombDamages);
    f("BalisticShotDamages", BalisticShotDamages);
    f("CritRateOvertimeBuff", CritRateOvertimeBuff);
    f("DoubleArrowRate", DoubleArrowRate);
    f("CrysisDamageBuff", CrysisDamageBuff);
}

void HeroBowUpgrade::OnSetUpgrade(int skillId, int level) {
    // The burns follow the owner's attack at the moment of the call.
    const auto* group = Owner() ? Owner()->Attribute() : nullptr;
    // Read before the switch, though skills 0 and 1 alone use it. Without an owner or an attribute
    // group the attack counts as 0, and the burns set below then come out as 0 too.
    const float attack = group ? group->GetAttributeValue("attack") : 0;
    switch (skillId) {
        case 0: {
            // Two tables feed this skill, one of whole numbers for the targets and one of floats
            // for the time. Both are looked up before anything is written.
            const int* targets = Entry(ShackleNumberTarget, level, "ShackleNumberTarget");
            const float* time = Entry(ShackleTime, level, "ShackleTime");
            // A level found in just one of the two tables changes nothing, so the target count and
            // the time cannot drift to different levels through a short table.
            if (!targets || !time) break;
            Tasks::RangeShotTask* shot = _shackle.Get();
            // The target count lives on the area damage task of the bullet template. If that is
            // not found the case still carries on, since time and burn are reached through the
            // separate _statusDamage reference.
            if (auto* area = shot ? FoundOn<Tasks::AreaDamageTask>(shot->BulletTemplate()) : nullptr)
                area->SetTargetNumber(*targets);
            else
                Missing("_shackle (a bullet with an area damage task)");
            Damage::StatusDamageEffect* effect = _statusDamage.Get();
            auto* composite = effect ? FoundOn<Status::CompositeStatus>(effect->StatusPrefab()) : nullptr;
            // Time and burn both hang off the composite, so without it there is nothing more to
            // set. A target count written just above stays in place.
            if (!composite) {
                Missing("_statusDamage (a composite status)");
                break;
            }
            composite->SetDuration(*time);
            // The burn is found by its position: it must be the second sub-status of the
            // composite. Moving it elsewhere in the list leads to Missing, and its damage then
            // keeps its former value, although the new time has already been set on the composite.
            if (auto* burn = FoundOn<Status::DamageOvertime>(TemplateAt(composite->SubStatuses(), 1)))
                burn->SetDamage(attack * kShackleBurnShare);
            else
                Missing("_statusDamage (damage over time as sub-status 1)");
            break;
        }
        case 1: {
            const float* v = Entry(LightingBombDamages, level, "LightingBombDamages");
            if (!v) break;
            // Two damages start from this one shot. The hit is set on the shot's own dealer, while
            // the burn lies at the end of a chain: bullet template, surface spawner, surface
            // template, idle state, status prefab.
            Tasks::RangeShotTask* shot = _lightingBombDamage.Get();
            if (!shot) {
                Missing("_lightingBombDamage");
                break;
            }
            // Set before the chain is followed, so a bullet that leaves no burning surface still
            // gets its hit damage for the level.
            SetDamagePercent(shot->Dealer(), *v, "_lightingBombDamage");
            auto* spawner = FoundOn<Tasks::SpawnSurfaceBullet2D>(shot->BulletTemplate());
            auto* surface =
                spawner ? FoundOn<Character::StatusSurfaceIdleState>(spawner->SurfaceTemplate()) : nullptr;
            // The burn comes from the owner's attack and a fixed share, not from the table.
            // Raising the level at the same attack therefore lifts the hit, for example from
            // 155.72 to 161.29, and leaves the burn unchanged.
            if (auto* burn = surface ? FoundOn<Status::DamageOvertime>(surface->StatusPrefab()) : nullptr)
                burn->SetDamage(attack * kBombBurnShare);
            else
                Missing("_lightingBombDamage (a surface that burns)");
            break;
        }
        case 2:
            // The entry is fetched once and given to each dealer in the list, so all parts of the
            // shot share one percentage.
            if (const float* v = Entry(BalisticShotDamages, level, "BalisticShotDamages"))
                for (const auto& d : _balisticShotDamage)
                    SetDamagePercent(d.Get(), *v, "_balisticShotDamage");
            break;
        case 3:
            // The table holds percent gained per second, and the setter takes the fraction: an
            // entry of 2 would be passed as 0.02.
            if (const float* v = Entry(CritRateOvertimeBuff, level, "CritRateOvertimeBuff")) {
                if (auto* crit = _buffCritOvertime.Get())
                    crit->SetBuffPercentagePerSec(*v / 100);
                else
                    Missing("_buffCritOvertime");
            }
            break;
        case 4:
            if (const float* v = Entry(DoubleArrowRate, level, "DoubleArrowRate")) {
                // A chance as a fraction: 20 at level 0 becomes 0.20, and 65 at level 9 becomes
                // 0.65.
                if (auto* arrows = _doubleArrow.Get())
                    arrows->SetChance(*v / 100);
                else
                    Missing("_doubleArrow");
            }
            break;
        case 5:
            if (const float* v = Entry(CrysisDamageBuff, level, "CrysisDamageBuff")) {
                if (auto* crisis = _crysisDamage.Get())
                    crisis->BuffData().SetValue(*v / 100);
                else
                    Missing("_crysisDamage");
            }
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------------------------------ heavy

HeroHeavyUpgrade::HeroHeavyUpgrade()
    : DevastatingStrikeDamages{163.69f, 175.69f, 185.26f, 198.58f, 210.84f,
                               221.23f, 234.95f, 251.24f, 282.95f, 311.24f},
      TauntArmor{12, 12.5f, 13, 13.5f, 14, 14.5f, 15, 15.5f, 16, 16.5f},
      TauntDuration{3.5f, 3.75f, 4, 4.25f, 4.5f, 4.75f, 5, 5.25f, 5.5f, 6},
      PercentAttackAdd{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f},
      percentReflectDamage{10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
      percentRateBlock{10, 11.2f, 12.4f, 13.6f, 14.8f, 16, 17.2f, 18.4f, 19.6f, 20.8f},
      percentFatalBond{40, 45, 50, 55, 60, 65, 70, 75, 80, 85} {}

void HeroHeavyUpgrade::Fields(engine::FieldVisitor& f) {
    f("_devastatingStrikeDamage", _devastatingStrikeDamage);
    f("_tauntArmor", _tauntArmor);
    f("_tankerRage", _tankerRage);
    f("_reflectDamage", _reflectDamage);
    f("_blockingDamage", _blockingDamage);
    f("_fatalBondDamage", _fatalBondDamage);
    f("DevastatingStrikeDamages", DevastatingStrikeDamages);
    f("TauntArmor", TauntArmor);
    f("TauntDuration", TauntDuration);
    f("PercentAttackAdd", PercentAttackAdd);
    f("percentReflectDamage", percentReflectDamage);
    f("percentRateBlock", percentRateBlock);
    f("percentFatalBond", percentFatalBond);
}

void HeroHeavyUpgrade::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* v = Entry(DevastatingStrikeDamages, level, "DevastatingStrikeDamages"))
                SetDamagePercent(_devastatingStrikeDamage.Get(), *v, "_devastatingStrikeDamage");
            break;
        case 1: {
            const float* armor = Entry(TauntArmor, level, "TauntArmor");
            const float* duration = Entry(TauntDuration, level, "TauntDuration");
            // Armor and duration must both have a number for the level; otherwise no task is
            // touched and the old pair stays together.
            if (!armor || !duration) break;
            for (const auto& task : _tauntArmor) {
                // The first status template of the task has to carry an AttributeStatus. A null
                // task, an empty list and a template of another kind all give null and are handled
                // alike.
                auto* status = task.Get()
                                   ? FoundOn<Status::AttributeStatus>(TemplateAt(task.Get()->Statuses(), 0))
                                   : nullptr;
                if (!status) {
                    Missing("_tauntArmor (an attribute status)");
                    continue;
                }
                // Duration goes in as it stands and armor as a fraction. Level 0 gives 3.5 and
                // 0.12, level 9 gives 6 and 0.165.
                status->SetDuration(*duration);
                status->SetValue(*armor / 100);
            }
            break;
        }
        case 2:
            if (const float* v = Entry(PercentAttackAdd, level, "PercentAttackAdd"))
                for (const auto& buff : _tankerRage) {
                    // Two lookups by position are nested here: the composite is the first status
                    // template of the buff, and the rage is the third sub-status inside that
                    // composite.
                    auto* composite =
                        buff.Get() ? FoundOn<Status::CompositeStatus>(TemplateAt(buff.Get()->Statuses(), 0))
                                   : nullptr;
                    if (!composite) {
                        Missing("_tankerRage (a composite status)");
                        continue;
                    }
                    // The length is a constant, the same at all levels; the level changes the
                    // attack gain alone. It is written even when the rage status below is not
                    // found.
                    composite->SetDuration(kRageDuration);
                    // A composite with fewer than three sub-statuses makes TemplateAt return null,
                    // which ends in Missing just as a wrong type at that place does. The gain runs
                    // from 1 percent, written as 0.01, to 5.5 percent, written as 0.055.
                    if (auto* rage = FoundOn<Status::TankerRage>(TemplateAt(composite->SubStatuses(), 2)))
                        rage->SetPercentAttackAdd(*v / 100);
                    else
                        Missing("_tankerRage (tanker rage as sub-status 2)");
                }
            break;
        case 3:
            if (const float* v = Entry(percentReflectDamage, level, "percentReflectDamage")) {
                if (auto* reflect = _reflectDamage.Get())
                    reflect->SetReflectPercentage(*v / 100);
                else
                    Missing("_reflectDamage");
            }
            break;
        case 4:
            // Steps of 1.2 percent per level in the default table: 10 is passed as 0.10, then 11.2
            // as 0.112, up to 20.8 as 0.208.
            if (const float* v = Entry(percentRateBlock, level, "percentRateBlock")) {
                if (auto* block = _blockingDamage.Get())
                    block->SetBlockedPercent(*v / 100);
                else
                    Missing("_blockingDamage");
            }
            break;
        case 5:
            if (const float* v = Entry(percentFatalBond, level, "percentFatalBond"))
                SetDamagePercent(_fatalBondDamage.Get(), *v, "_fatalBondDamage");
            break;
        default:
            break;
    }
}

// --------------------------------------------------------------------------------------- assassin

HeroAssassinUpgrader::HeroAssassinUpgrader()
    : FinishMoveDamages{133.69f, 145.69f, 155.26f, 178.58f, 190.84f,
                        212.23f, 228.25f, 255.74f, 292.25f, 327.34f},
      GhostDuration{5, 5.25f, 5.5f, 5.75f, 6, 6.25f, 6.5f, 6.75f, 7, 7.25f},
      ShadowSlashDamages{100, 115, 121, 129, 135, 144, 157, 169, 188, 204},
      ShadowSlashTargetNumbers{3, 3, 3, 3, 4, 4, 5, 5, 5, 6},
      BleedingStrikeDurations{5, 5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f, 9, 9.5f},
      SeekBloodArmorReduction{15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
      SeekBloodDamageBuff{15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
      WeakPointDamages{22, 23.2f, 24.4f, 25.6f, 26.8f, 28, 29.2f, 30.4f, 31.6f, 32.8f} {}

void HeroAssassinUpgrader::Fields(engine::FieldVisitor& f) {
    f("_finishMoveDamage", _finishMoveDamage);
    f("_ghosts", _ghosts);
    f("_shadowSlash", _shadowSlash);
    f("_shadowSlashDamage", _shadowSlashDamage);
    f("_bleedingStrike", _bleedingStrike);
    f("_seekBlood", _seekBlood);
    f("_weekPoint", _weekPoint);
    f("FinishMoveDamages", FinishMoveDamages);
    f("GhostDuration", GhostDuration);
    f("ShadowSlashDamages", ShadowSlashDamages);
    f("ShadowSlashTargetNumbers", ShadowSlashTargetNumbers);
    f("BleedingStrikeDurations", BleedingStrikeDurations);
    f("SeekBloodArmorReduction", SeekBloodArmorReduction);
    f("SeekBloodDamageBuff", SeekBloodDamageBuff);
    f("WeakPointDamages", WeakPointDamages);
}

void HeroAssassinUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* v = Entry(FinishMoveDamages, level, "FinishMoveDamages"))
                SetDamagePercent(_finishMoveDamage.Get(), *v, "_finishMoveDamage");
            break;
        case 1:
            if (const float* v = Entry(GhostDuration, level, "GhostDuration"))
                for (const auto& buff : _ghosts) {
                    // Asks the buff for its status directly instead of going through TemplateAt
                    // and FoundOn. The buff is tested first because GetStatus is called through
                    // it.
                    if (BaseStatus* ghost = buff.Get() ? buff.Get()->GetStatus(0) : nullptr)
                        ghost->SetDuration(*v);
                    else
                        Missing("_ghosts (a status)");
                }
            break;
        case 2: {
            const float* v = Entry(ShadowSlashDamages, level, "ShadowSlashDamages");
            // The target numbers rise in plateaus. Levels 0 to 3 all give 3 by default, so those
            // levels improve the damage alone, from 100 to 129; level 9 reaches 6.
            const int* jumps = Entry(ShadowSlashTargetNumbers, level, "ShadowSlashTargetNumbers");
            if (!v || !jumps) break;
            // Damage and target count sit on separate references. The damage is written first and
            // stands even if the slash itself is missing.
            SetDamagePercent(_shadowSlashDamage.Get(), *v, "_shadowSlashDamage");
            if (ShadowSlash* slash = _shadowSlash.Get())
                slash->SetTargetNumber(*jumps);
            else
                Missing("_shadowSlash");
            break;
        }
        case 3:
            if (const float* v = Entry(BleedingStrikeDurations, level, "BleedingStrikeDurations")) {
                if (auto* bleed = _bleedingStrike.Get())
                    bleed->SetBleedingDuration(*v);
                else
                    Missing("_bleedingStrike");
            }
            break;
        case 4:
            // The buff is stored as a fraction, so 15 at level 0 is written as 0.15 and 24 at
            // level 9 as 0.24.
            if (const float* v = Entry(SeekBloodDamageBuff, level, "SeekBloodDamageBuff")) {
                if (auto* seek = _seekBlood.Get())
                    seek->DamageBuff().SetValue(*v / 100);
                else
                    Missing("_seekBlood");
            }
            break;
        case 5:
            if (const float* v = Entry(WeakPointDamages, level, "WeakPointDamages")) {
                WeakPoint* weak = _weekPoint.Get();
                // The level drives threshold 0 alone, and further thresholds keep their values. A
                // null reference and an absent threshold both give null here. The default 22 at
                // level 0 is written as 0.22.
                if (WeakPointThreshold* first = weak ? weak->GetThreshold(0) : nullptr)
                    first->ModData().SetValue(*v / 100);
                else
                    Missing("_weekPoint (threshold 0)");
            }
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------------------------------ witch

HeroWitchUpgrader::HeroWitchUpgrader()
    : MeteorStormDamage{300, 332.53f, 348.26f, 378.85f, 410.24f, 438.23f, 462.25f, 524.24f, 584.25f, 676.34f},
      FireShieldDuration{7, 7.5f, 8, 8.5f, 9, 9.5f, 10, 10.5f, 11, 11.5f},
      MeleeGolemStats{15, 100, 20},
      MeleeGolemSteps{0.8f, 1.3f, 1.2f},
      RangeGolemStats{26, 80, 10},
      RangeGolemSteps{1.7f, 1, 1},
      FlameStrikeDuration{12, 11.5f, 10, 9.5f, 9, 8.5f, 8, 7.5f, 7, 6.5f},
      FireChainsDamage{72, 81.5f, 87.36f, 95.25f, 102.33f, 112.43f, 121.25f, 132.27f, 145.35f, 156.22f},
      MidnightBuffFirstLevel{10, 10},
      MidnightBuffOtherLevel{15, 5} {}

// The golem and midnight tables are not indexed by level like the rest. Their position picks a
// stat or a buff, and the level multiplies the matching step, so they need one number per stat,
// not one per level.
void HeroWitchUpgrader::Fields(engine::FieldVisitor& f) {
    f("_meteorStormDamage", _meteorStormDamage);
    f("_fireShield", _fireShield);
    f("_meleeGolem", _meleeGolem);
    f("_rangeGolem", _rangeGolem);
    f("_flameStrikeDuration", _flameStrikeDuration);
    f("_fireChanisDamage", _fireChanisDamage);
    f("_enhanceSummon", _enhanceSummon);
    f("MeteorStormDamage", MeteorStormDamage);
    f("FireShieldDuration", FireShieldDuration);
    f("MeleeGolemStats", MeleeGolemStats);
    f("MeleeGolemSteps", MeleeGolemSteps);
    f("RangeGolemStats", RangeGolemStats);
    f("RangeGolemSteps", RangeGolemSteps);
    f("FlameStrikeDuration", FlameStrikeDuration);
    f("FireChainsDamage", FireChainsDamage);
    f("MidnightBuffFirstLevel", MidnightBuffFirstLevel);
    f("MidnightBuffOtherLevel", MidnightBuffOtherLevel);
}

void HeroWitchUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* v = Entry(MeteorStormDamage, level, "MeteorStormDamage"))
                SetDamagePercent(_meteorStormDamage.Get(), *v, "_meteorStormDamage");
            break;
        case 1:
            if (const float* v = Entry(FireShieldDuration, level, "FireShieldDuration")) {
                // The shield's duration goes to the first status of the buff, undivided: 7 at
                // level 0 and 11.5 at level 9.
                if (BaseStatus* shield = _fireShield.Get() ? _fireShield.Get()->GetStatus(0) : nullptr)
                    shield->SetDuration(*v);
                else
                    Missing("_fireShield (a status)");
            }
            break;
        case 2: {
            // The level is a multiplier here, not an index, so the lookups below would not stop a
            // negative one: level -1 would give 15 - 0.8 = 14.2 percent for the first melee stat.
            if (level < 0) {
                Entry(MeleeGolemStats, level, "MeleeGolemStats");  // says why nothing is written
                break;
            }
            // Handles one golem at a time. A return leaves this lambda, not the case, so a problem
            // with the melee golem does not keep the ranged one from being updated.
            auto golem = [&](Attributes::MinionAttributePercentage* setter, const Table& stats,
                             const Table& steps, const char* name) {
                if (!setter) {
                    Missing(name);
                    return;
                }
                auto& mods = setter->Modifiers();
                // The same k picks the modifier, its base and its step, so the setter's modifiers
                // must stand in the order of the tables. Reordering one side would give a stat
                // another stat's numbers.
                for (int k = 0; k < 3; ++k) {
                    const float* base = Entry(stats, k, name);
                    const float* step = Entry(steps, k, name);
                    if (!base || !step) return;
                    // Guards the index into the modifiers. With just two of them, the first two
                    // are already written when the third is reported, and they keep their new
                    // values.
                    if (static_cast<size_t>(k) >= mods.size()) {
                        Missing(name);
                        return;
                    }
                    // Base plus step times level, as a fraction. With the default melee tables
                    // level 0 gives 0.15, 1.00 and 0.20, and level 9 gives 0.222, 1.117 and 0.308.
                    // No upper limit applies, so a level above 9 keeps growing instead of running
                    // out of table.
                    mods[static_cast<size_t>(k)].Percentage =
                        (*base + *step * static_cast<float>(level)) / 100;
                }
            };
            golem(_meleeGolem.Get(), MeleeGolemStats, MeleeGolemSteps, "_meleeGolem");
            golem(_rangeGolem.Get(), RangeGolemStats, RangeGolemSteps, "_rangeGolem");
            break;
        }
        case 3:
            if (const float* v = Entry(FlameStrikeDuration, level, "FlameStrikeDuration")) {
                // The period shrinks with the level, from 12 to 6.5, so the table runs downwards
                // on purpose.
                if (AutoSwap* swap = _flameStrikeDuration.Get())
                    swap->SetPeriod(*v);
                else
                    Missing("_flameStrikeDuration");
            }
            break;
        case 4:
            if (const float* v = Entry(FireChainsDamage, level, "FireChainsDamage"))
                SetDamagePercent(_fireChanisDamage.Get(), *v, "_fireChanisDamage");
            break;
        case 5: {
            EnhanceSummon* midnight = _enhanceSummon.Get();
            if (!midnight) {
                Missing("_enhanceSummon");
                break;
            }
            // As with the golems, the level only scales the step and a negative one must be turned
            // away by hand. This Entry call is made for its report, and its result is not used.
            if (level < 0) {
                Entry(MidnightBuffFirstLevel, level, "MidnightBuffFirstLevel");
                break;
            }
            auto& buffs = midnight->BuffData();
            // A break inside this loop ends the loop alone; the one after it leaves the switch. If
            // the second buff fails, the first has already been written.
            for (int k = 0; k < 2; ++k) {
                const float* first = Entry(MidnightBuffFirstLevel, k, "MidnightBuffFirstLevel");
                const float* other = Entry(MidnightBuffOtherLevel, k, "MidnightBuffOtherLevel");
                if (!first || !other) break;
                if (static_cast<size_t>(k) >= buffs.size()) {
                    Missing("_enhanceSummon (two minion buffs)");
                    break;
                }
                // With the default tables the first buff gains 15 points per level and the second
                // 5. Level 0 gives 0.10 for both, and level 2 gives 0.40 and 0.20.
                buffs[static_cast<size_t>(k)].SetValue((*first + *other * static_cast<float>(level)) / 100);
            }
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------- little doctor

HeroLittleDoctorUpgrader::HeroLittleDoctorUpgrader()
    : HealingTotemPercentages{1.2f, 1.4f, 1.6f, 1.8f, 2, 2.2f, 2.4f, 2.6f, 2.8f, 3},
      HolyBurstDamages{124, 136.22f, 145.32f, 158.44f, 169.32f, 178.12f, 189.26f, 201.42f, 217.23f, 232.55f},
      AntiMagicDurations{5, 5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f, 9, 9.5f},
      MedicineChances{10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
      WindRunMS{3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      IronPainDurations{5, 6, 7, 8, 9, 10, 11, 12, 13, 14} {}

void HeroLittleDoctorUpgrader::Fields(engine::FieldVisitor& f) {
    f("_summonTotem", _summonTotem);
    f("_holyBurstDamage", _holyBurstDamage);
    f("_antiMagic", _antiMagic);
    f("_medicine", _medicine);
    f("_windRun", _windRun);
    f("_ironPain", _ironPain);
    f("HealingTotemPercentages", HealingTotemPercentages);
    f("HolyBurstDamages", HolyBurstDamages);
    f("AntiMagicDurations", AntiMagicDurations);
    f("MedicineChances", MedicineChances);
    f("WindRunMS", WindRunMS);
    f("IronPainDurations", IronPainDurations);
}

void HeroLittleDoctorUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* v = Entry(HealingTotemPercentages, level, "HealingTotemPercentages")) {
                // The healing is set on the first minion template of the summon. The list is
                // tested for being empty before front() is called, because front() needs at least
                // one element.
                Summon* summon = _summonTotem.Get();
                engine::GameObject* totem = summon && !summon->MinionTemplates().empty()
                                                ? summon->MinionTemplates().front().Template.Get()
                                                : nullptr;
                // Very small shares: 1.2 percent at level 0 is written as 0.012 and 3 percent at
                // level 9 as 0.03. A null totem passes through FoundOn and ends in Missing.
                if (auto* healing = FoundOn<Character::LittleDoctorTotemHealing>(totem))
                    healing->SetHealingPercentage(*v / 100);
                else
                    Missing("_summonTotem (a healing totem)");
            }
            break;
        case 1:
            if (const float* v = Entry(HolyBurstDamages, level, "HolyBurstDamages"))
                SetDamagePercent(_holyBurstDamage.Get(), *v, "_holyBurstDamage");
            break;
        case 2:
            if (const float* v = Entry(AntiMagicDurations, level, "AntiMagicDurations"))
                for (const auto& buff : _antiMagic) {
                    if (!buff.Get()) {
                        Missing("_antiMagic");
                        continue;
                    }
                    // The duration goes to all statuses in the buff's list, not just the first, so
                    // they run out together. Templates that carry no BaseStatus are passed over
                    // without a call to Missing.
                    for (const auto& t : buff.Get()->Statuses())
                        if (BaseStatus* status = FoundOn<BaseStatus>(t.Get())) status->SetDuration(*v);
                }
            break;
        case 3:
            // The chance goes up one point per level by default, from 10 to 19, and is passed as
            // 0.10 to 0.19.
            if (const float* v = Entry(MedicineChances, level, "MedicineChances")) {
                if (Medicine* medicine = _medicine.Get())
                    medicine->SetChanceToSpawn(*v / 100);
                else
                    Missing("_medicine");
            }
            break;
        case 4:
            if (const float* v = Entry(WindRunMS, level, "WindRunMS")) {
                // Uses the same kind of passive as the sword hero's skill 5, and so the same unit:
                // 3 percent is passed as 0.03.
                if (BuffByHealthLost* wind = _windRun.Get())
                    wind->SetPercentBuffAdd(*v / 100);
                else
                    Missing("_windRun");
            }
            break;
        case 5:
            if (const float* v = Entry(IronPainDurations, level, "IronPainDurations")) {
                // The first status of the buff takes the duration as it stands, 5 at level 0 and
                // one more for each level after it.
                if (BaseStatus* pain = _ironPain.Get() ? _ironPain.Get()->GetStatus(0) : nullptr)
                    pain->SetDuration(*v);
                else
                    Missing("_ironPain (a status)");
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HeroSwordUpgrade);
ENGINE_COMPONENT(Framework::Skills::HeroBowUpgrade);
ENGINE_COMPONENT(Framework::Skills::HeroHeavyUpgrade);
ENGINE_COMPONENT(Framework::Skills::HeroAssassinUpgrader);
ENGINE_COMPONENT(Framework::Skills::HeroWitchUpgrader);
ENGINE_COMPONENT(Framework::Skills::HeroLittleDoctorUpgrader);
