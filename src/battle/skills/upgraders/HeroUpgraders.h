#pragma once
// The skill-level upgraders of the knight, the archer, the tanker, the assassin, the witch and the little
// doctor. Each holds the components its hero's skills are carried out by (set on the hero template) and
// one table per value, indexed by level index, whose defaults the constructor fills; a template may
// replace any table.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Status {
class BaseStatus;
}
namespace Framework::Damage {
class StatusDamageEffect;
}
namespace Framework::Tasks {
class BuffTask;
class RangeShotTask;
}  // namespace Framework::Tasks
namespace Framework::Attributes {
class MinionAttributePercentage;
}

namespace Framework::Skills {

class AutoSwap;
class BleedingStrike;
class BlockingDamage;
class Buff;
class BuffByHealthLost;
class BuffOnAttack;
class EnhanceSummon;
class IncreaseBulletNumberPassive;
class IncreaseCritRateOvertime;
class Medicine;
class ReflectDamage;
class SeekBlood;
class ShadowSlash;
class Summon;
class WeakPoint;

template <class T>
using RefList = std::vector<engine::Ref<T>>;
using Table = std::vector<float>;

// Voruziri: sword wind, dream shield, shockwave, mighty slash, soul of Vorrin (stun on hit), power of
// Vorrin (armour by health lost).
class HeroSwordUpgrade : public BaseLevelUpgrader {
public:
    HeroSwordUpgrade();
    void Fields(engine::FieldVisitor& f) override;

    RefList<Damage::DamageDealer> _swordWindDamage;
    RefList<Buff> _dreamShield;
    RefList<Damage::DamageDealer> _shockwaveDamage;
    engine::Ref<AutoSwap> _mightySlash;
    engine::Ref<Damage::StatusDamageEffect> _soulVorrin;
    engine::Ref<BuffByHealthLost> _powerVorrin;
    Table SwordWindDamages, DreamShieldArmorBuff, ShockWaveDamages, MightySlashCooldown,
        SoulVorrinStunDurations, PowerVorrinArmor;

protected:
    void OnSetUpgrade(int skillId, int level) override;
};

// Millia: shackle shot, lightning bomb, ballistic shot, crit over time, double arrow, crisis damage.
class HeroBowUpgrade : public BaseLevelUpgrader {
public:
    // The shares of the owner's current attack that the shackle's and the bomb's surface burn deal per
    // second.
    static constexpr float kShackleBurnShare = 0.6455f;
    static constexpr float kBombBurnShare = 0.3044f;

    HeroBowUpgrade();
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<Tasks::RangeShotTask> _shackle;
    engine::Ref<Damage::StatusDamageEffect> _statusDamage;
    engine::Ref<Tasks::RangeShotTask> _lightingBombDamage;
    RefList<Damage::DamageDealer> _balisticShotDamage;
    engine::Ref<IncreaseCritRateOvertime> _buffCritOvertime;
    engine::Ref<IncreaseBulletNumberPassive> _doubleArrow;
    engine::Ref<BuffOnAttack> _crysisDamage;
    Table ShackleTime;
    std::vector<int> ShackleNumberTarget;
    Table LightingBombDamages, BalisticShotDamages, CritRateOvertimeBuff, DoubleArrowRate, CrysisDamageBuff;

protected:
    void OnSetUpgrade(int skillId, int level) override;
};

// Galah: devastating strike, taunt armour, tanker rage, reflect, block, fatal bond.
class HeroHeavyUpgrade : public BaseLevelUpgrader {
public:
    // The rage lasts this long at every level.
    static constexpr float kRageDuration = 11;

    HeroHeavyUpgrade();
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<Damage::DamageDealer> _devastatingStrikeDamage;
    RefList<Tasks::BuffTask> _tauntArmor;
    RefList<Buff> _tankerRage;
    engine::Ref<ReflectDamage> _reflectDamage;
    engine::Ref<BlockingDamage> _blockingDamage;
    engine::Ref<Damage::DamageDealer> _fatalBondDamage;
    Table DevastatingStrikeDamages, TauntArmor, TauntDuration, PercentAttackAdd, percentReflectDamage,
        percentRateBlock, percentFatalBond;

protected:
    void OnSetUpgrade(int skillId, int level) override;
};

// Katerine: finishing move, ghosts, shadow slash, bleeding strike, seek blood, weak point.
class HeroAssassinUpgrader : public BaseLevelUpgrader {
public:
    HeroAssassinUpgrader();
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<Damage::DamageDealer> _finishMoveDamage;
    RefList<Buff> _ghosts;
    engine::Ref<ShadowSlash> _shadowSlash;
    engine::Ref<Damage::DamageDealer> _shadowSlashDamage;
    engine::Ref<BleedingStrike> _bleedingStrike;
    engine::Ref<SeekBlood> _seekBlood;
    engine::Ref<WeakPoint> _weekPoint;
    Table FinishMoveDamages, GhostDuration, ShadowSlashDamages;
    std::vector<int> ShadowSlashTargetNumbers;
    // Kept with its defaults; no level writes it (seek blood's armour debuff stays as the template sets it).
    Table BleedingStrikeDurations, SeekBloodArmorReduction, SeekBloodDamageBuff, WeakPointDamages;

protected:
    void OnSetUpgrade(int skillId, int level) override;
};

// Kazel: meteor storm, fire shield, golems, flame strike, fire chains, midnight (minion buff).
class HeroWitchUpgrader : public BaseLevelUpgrader {
public:
    HeroWitchUpgrader();
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<Damage::DamageDealer> _meteorStormDamage;
    engine::Ref<Buff> _fireShield;
    engine::Ref<Attributes::MinionAttributePercentage> _meleeGolem;
    engine::Ref<Attributes::MinionAttributePercentage> _rangeGolem;
    engine::Ref<AutoSwap> _flameStrikeDuration;
    engine::Ref<Damage::DamageDealer> _fireChanisDamage;
    engine::Ref<EnhanceSummon> _enhanceSummon;
    Table MeteorStormDamage, FireShieldDuration;
    // Golem and midnight values are a base plus a step per level index, one pair per stat.
    Table MeleeGolemStats, MeleeGolemSteps, RangeGolemStats, RangeGolemSteps;
    Table FlameStrikeDuration, FireChainsDamage, MidnightBuffFirstLevel, MidnightBuffOtherLevel;

protected:
    void OnSetUpgrade(int skillId, int level) override;
};

// Piwi: healing totem, holy burst, anti-magic, medicine, wind run, iron pain.
class HeroLittleDoctorUpgrader : public BaseLevelUpgrader {
public:
    HeroLittleDoctorUpgrader();
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<Summon> _summonTotem;
    engine::Ref<Damage::DamageDealer> _holyBurstDamage;
    RefList<Buff> _antiMagic;
    engine::Ref<Medicine> _medicine;
    engine::Ref<BuffByHealthLost> _windRun;
    engine::Ref<Buff> _ironPain;
    Table HealingTotemPercentages, HolyBurstDamages, AntiMagicDurations, MedicineChances, WindRunMS,
        IronPainDurations;

protected:
    void OnSetUpgrade(int skillId, int level) override;
};

}  // namespace Framework::Skills
