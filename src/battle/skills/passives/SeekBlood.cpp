/*
 * Strengthens the caster's strikes on defenders that have a running Bleeding status. The
 * before-calculation event leads to OnBeginCalculation, which hands temporary modifiers for both
 * sides to the defender's calculator instead of changing either actor's attribute group. A counter
 * kept across strikes and targets decides which strike also gets the crit modifier.
 */
#include "battle/skills/passives/SeekBlood.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void SeekBlood::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_armorDebuff", _armorDebuff);
    f("_damageBuff", _damageBuff);
    f("_critBuff", _critBuff);
    f("_critPeriod", _critPeriod);
}

void SeekBlood::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &SeekBlood::OnBeginCalculation));
}

void SeekBlood::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                           BattleEvents::BeforeDamageHandler(this, &SeekBlood::OnBeginCalculation));
    BaseSkill::EngineDisable();
}

void SeekBlood::OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                                   Damage::DamageSource*, int) {
    if (IsLocked() || !attacker || attacker != Caster() || !defender) return;
    bool bleeding = false;
    // A status that is still listed but no longer running does not count as bleeding.
    for (const auto& s : defender->StatusEngine()->Statuses())
        if (s && s->IsRunning() && s->TypeName() == "Bleeding") bleeding = true;
    if (!bleeding) return;
    Damage::IDamageCalculator* calc = defender->DamageCalculator();
    calc->AddAttackerTemporaryModifier(_damageBuff.AttributeName(), _damageBuff.Modifier());
    calc->AddDefenderTemporaryModifier(_armorDebuff.AttributeName(), _armorDebuff.Modifier());
    // Strikes on defenders that do not bleed have already returned, so they do not advance the
    // count. With a period of 4, three strikes bring it to 3; the fourth makes it 4, sets it back
    // to 0 and adds the crit modifier.
    if (++_critCount == _critPeriod) {
        _critCount = 0;
        calc->AddAttackerTemporaryModifier(_critBuff.AttributeName(), _critBuff.Modifier());
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SeekBlood);
