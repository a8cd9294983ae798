/*
 * Writes the numbers of a skill level into the effects, buffs, surfaces and skills that use them.
 * OnSetUpgrade takes a skill slot and a level, looks the level up in that slot's table through
 * Entry and pushes the value into the referenced target. A null entry leaves the target as it was,
 * and a target that cannot be reached is reported through Missing. Separately, Awake subscribes to
 * the changes of a skill variation, each change switches whom fury of intellect buffs, and
 * OnDestroy ends the subscription.
 */
#include "battle/skills/upgraders/ChiuLevelUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/status/AttributeStatuses.h"
#include "battle/effects/status/CompositeStatus.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/PassiveAttribute.h"
#include "battle/skills/SkillVariation.h"
#include "battle/skills/buffs/Buff.h"
#include "battle/skills/upgraders/UpgraderTargets.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "battle/tasks/nodes/SpawnSurface.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

// The visitor sees just the members named here. _subscribedVariation and _variationListener stay
// out of the list because they are runtime state that Awake fills.
void ChiuLevelUpgrader::Fields(engine::FieldVisitor& f) {
    f("_waterJailDamageDealer", _waterJailDamageDealer);
    f("_spiritBarrage", _spiritBarrage);
    f("_spawnSurface", _spawnSurface);
    f("_skill3Variation", _skill3Variation);
    f("_soulBurst", _soulBurst);
    f("_furyOfIntellect", _furyOfIntellect);
    f("_blur", _blur);
    f("WaterJailDamages", WaterJailDamages);
    f("SpiritBarrageDuration", SpiritBarrageDuration);
    f("SeaWorldDuration", SeaWorldDuration);
    f("SoulBurstCooldown", SoulBurstCooldown);
    f("SeaWorldDamages", SeaWorldDamages);
    f("DamageReductions", DamageReductions);
}

void ChiuLevelUpgrader::Awake() {
    BaseLevelUpgrader::Awake();
    if (!_skill3Variation) return;
    // Kept apart from _skill3Variation, so that OnDestroy removes the listener from the object it
    // was added to even if _skill3Variation points elsewhere by then. The listener captures a bare
    // this and must not be called once this object is gone.
    _subscribedVariation = _skill3Variation;
    _variationListener = _skill3Variation->OnChangeVariation.AddListener(
        [this](int variation) { OnVariationChanged(variation); });
}

void ChiuLevelUpgrader::OnDestroy() {
    // The slot may outlive the upgrader (a pooled hero's parts go one by one): leave it first.
    if (SkillVariation* v = _subscribedVariation.Get(); v && _variationListener >= 0)
        v->OnChangeVariation.RemoveListener(_variationListener);
    // Clearing both makes a second call do nothing: the reference is null and -1 fails the >= 0
    // test.
    _subscribedVariation = nullptr;
    _variationListener = -1;
}

void ChiuLevelUpgrader::OnVariationChanged(int variation) {
    if (_furyOfIntellect) _furyOfIntellect->SetSelfBuff(variation != kAlliesVariation);
}

void ChiuLevelUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(WaterJailDamages, level, "WaterJailDamages"))
                SetDamagePercent(_waterJailDamageDealer.Get(), *d, "_waterJailDamageDealer");
            break;
        case 1:
            if (const float* d = Entry(SpiritBarrageDuration, level, "SpiritBarrageDuration"))
                for (const auto& buff : _spiritBarrage) {
                    // A null buff and an empty status list both give null here, so they end in the
                    // same report, and the loop still goes on to the next buff.
                    engine::GameObject* first =
                        buff && !buff->Statuses().empty() ? buff->Statuses()[0].Get() : nullptr;
                    if (auto* status = FoundOn<Status::SpiritBarrageStatus>(first))
                        status->SetDuration(*d);
                    else
                        Missing("_spiritBarrage's spirit barrage status");
                }
            break;
        case 2:
            // SeaWorldDuration also sets fury of intellect's length in slot 4, so editing this
            // table changes both skills.
            if (const float* d = Entry(SeaWorldDuration, level, "SeaWorldDuration"))
                for (const auto& surface : _spawnSurface) {
                    if (surface)
                        surface->SetDuration(*d);
                    else
                        Missing("_spawnSurface");
                }
            break;
        case 3:
            if (const float* c = Entry(SoulBurstCooldown, level, "SoulBurstCooldown")) {
                if (_soulBurst)
                    _soulBurst->SetCooldown(*c);
                else
                    Missing("_soulBurst");
            }
            break;
        case 4:
            SetFuryOfIntellect(level);
            break;
        case 5:
            // The table holds the reduction as a positive percentage and the modifier needs it
            // negative: an entry of 20 becomes -20 / 100 = -0.2.
            if (const float* r = Entry(DamageReductions, level, "DamageReductions")) {
                if (!UpgraderTargets::SetFirstMod(_blur.Get(), -*r / 100)) Missing("_blur");
            }
            break;
        default:
            break;
    }
}

void ChiuLevelUpgrader::SetFuryOfIntellect(int level) {
    const float* bonus = Entry(SeaWorldDamages, level, "SeaWorldDamages");
    const float* duration = Entry(SeaWorldDuration, level, "SeaWorldDuration");
    // Both values must be found before anything is written, so a level is applied whole or not at
    // all.
    if (!bonus || !duration) return;
    engine::GameObject* first = _furyOfIntellect && !_furyOfIntellect->Statuses().empty()
                                    ? _furyOfIntellect->Statuses()[0].Get()
                                    : nullptr;
    auto* composite = FoundOn<Status::CompositeStatus>(first);
    const auto* subs = composite ? &composite->SubStatuses() : nullptr;
    // The bonus sits on sub-status 1, so the list needs at least two entries, and the size is
    // tested before the index. A failure further up arrives here as null, which lets one check
    // cover the whole chain.
    auto* attribute = subs && subs->size() > 1 ? FoundOn<Status::AttributeStatus>((*subs)[1].Get()) : nullptr;
    if (!attribute) {
        Missing("_furyOfIntellect's composite status with an attribute sub-status 1");
        return;
    }
    // The bonus goes to the sub-status, 15 becoming 0.15, while the length goes to the composite
    // around it.
    UpgraderTargets::SetModValue(*attribute, *bonus / 100);
    composite->SetDuration(*duration);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ChiuLevelUpgrader);
