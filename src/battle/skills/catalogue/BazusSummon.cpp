#include "battle/skills/catalogue/BazusSummon.h"

#include "battle/actors/IHealth.h"
#include "battle/actors/bosses/BazusActor.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void BazusSummon::OnCasting() {
    Summon::OnCasting();
    _bazus = dynamic_cast<Character::BazusActor*>(Caster());
    if (Character::BazusActor* boss = _bazus.Get()) boss->IsInSkill4 = true;
}

void BazusSummon::OnSummon(engine::TrackEntry& entry, const engine::Event& e) {
    Summon::OnSummon(entry, e);
    if (IsExecuting())
        if (Character::Actor* caster = Caster(); caster && caster->Health()) caster->Health()->SetInvincible(true);
}

void BazusSummon::AllMinionDie() {
    Summon::AllMinionDie();
    if (Character::Actor* caster = Caster(); caster && caster->Health()) caster->Health()->SetInvincible(false);
    if (Character::BazusActor* boss = _bazus.Get()) {
        boss->IsInSkill4 = false;
        boss->Vulnerable = true;
        boss->WaitForCastingSkill2 = true;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BazusSummon);
