#include "battle/skills/catalogue/BazusSummon.h"

#include "battle/actors/IHealth.h"
#include "battle/actors/bosses/BazusActor.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void BazusSummon::OnCasting() {
    Summon::OnCasting();
    _bazus = dynamic_cast<Character::BazusActor*>(Caster());
    // A cast that called nobody (the enemy cap reached) leaves no minion whose fall would end the skill.
    if (Character::BazusActor* boss = _bazus.Get()) boss->IsInSkill4 = IsExecuting() || !Minions().empty();
}

void BazusSummon::OnExit() {
    Summon::OnExit();
    // Stopped before the summon event: nobody was called, so the boss is not in its fourth skill.
    if (Character::BazusActor* boss = _bazus.Get(); boss && Minions().empty()) boss->IsInSkill4 = false;
}

void BazusSummon::OnSummon(engine::TrackEntry& entry, const engine::Event& e) {
    Summon::OnSummon(entry, e);
    if (IsExecuting())
        if (Character::Actor* caster = Caster(); caster && caster->Health())
            caster->Health()->SetInvincible(true);
}

void BazusSummon::AllMinionDie() {
    Summon::AllMinionDie();
    if (Character::Actor* caster = Caster(); caster && caster->Health())
        caster->Health()->SetInvincible(false);
    if (Character::BazusActor* boss = _bazus.Get()) {
        boss->IsInSkill4 = false;
        boss->Vulnerable = true;
        boss->WaitForCastingSkill2 = true;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BazusSummon);
