/*
 * While enabled, the skill handles the event raised before a damage calculation and, when its own
 * caster is about to hit a bleeding defender, finds the table row for the defender's current
 * health and adds that row's modifier through the defender's damage calculator. BandFor makes the
 * choice from table and health alone, so the handler only filters and applies.
 */
#include "battle/skills/strikes/WeakPoint.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/MarkStatuses.h"
#include "engine/GameObject.h"

namespace Framework::Skills {

using Character::BattleEvents;

void WeakPoint::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_weakPointThresholds", _weakPointThresholds);
}

WeakPointThreshold* WeakPoint::GetThreshold(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _weakPointThresholds.size()) return nullptr;
    return &_weakPointThresholds[static_cast<size_t>(index)];
}

int WeakPoint::BandFor(const std::vector<WeakPointThreshold>& thresholds, float h) {
    int chosen = 0;
    // Neighbouring bands share an edge and the last match wins, so health exactly on an edge takes
    // the lower band. With thresholds 1, 0.5, 0.25 and 0, a health of 0.25 matches i = 1 and then
    // i = 2, giving 2, while 0.8 matches none and gives 0. Adding 1 to i, rather than taking 1
    // from the unsigned size, keeps an empty table from wrapping around.
    for (size_t i = 1; i + 1 < thresholds.size(); ++i)
        if (h <= thresholds[i].HealthThreshold() && h >= thresholds[i + 1].HealthThreshold())
            chosen = static_cast<int>(i);
    return chosen;
}

void WeakPoint::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &WeakPoint::OnBeginDamageCalculation));
}

void WeakPoint::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                           BattleEvents::BeforeDamageHandler(this, &WeakPoint::OnBeginDamageCalculation));
    BaseSkill::EngineDisable();
}

void WeakPoint::OnBeginDamageCalculation(Character::Actor* attacker, Character::Actor* defender,
                                         Damage::DamageSource*, int) {
    // BandFor returns 0 even for an empty table, so the emptiness test must come before the
    // indexing below.
    if (IsLocked() || !attacker || attacker != Caster() || !defender || _weakPointThresholds.empty()) return;
    if (!defender->StatusEngine()->HasStatus<Status::Bleeding>()) return;
    float h = defender->Health() ? defender->Health()->CurrentHealthPercentage() : 0;
    const WeakPointThreshold& entry =
        _weakPointThresholds[static_cast<size_t>(BandFor(_weakPointThresholds, h))];
    defender->DamageCalculator()->AddAttackerTemporaryModifier(entry.ModData().AttributeName(),
                                                               entry.ModData().Modifier());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::WeakPoint);
