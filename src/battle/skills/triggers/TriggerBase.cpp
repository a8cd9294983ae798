/*
 * Resolves whom a trigger acts for and with what. Awake caches the nearest actor and fills in a
 * missing skill; Skill, Caster and Scheduler then build on one another, so the scheduler belongs
 * to whoever casts the skill at the time of the call. CastSpawnedSkills uses the same caster for
 * pooled copies of skill templates.
 */
#include "battle/skills/triggers/TriggerBase.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/MultiTaskSkill.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

void TriggerBase::Fields(engine::FieldVisitor& f) {
    f("_skill", _skill);
}

void TriggerBase::Awake() {
    _actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    // A configured skill wins; the search on this object runs only when none was set.
    if (!_skill) _skill = gameObject()->GetInterface<BaseSkill>();
}

BaseSkill* TriggerBase::Skill() const {
    if (BaseSkill* s = _skill.Get()) return s;
    // Searches again on each call while the reference is empty, which also covers calls made
    // before Awake or after the referenced skill has gone. The result may be null.
    return gameObject()->GetInterface<BaseSkill>();
}

Character::ISkillEngine* TriggerBase::Scheduler() const {
    Character::Actor* actor = Caster();
    return actor ? actor->SkillEngine() : nullptr;
}

Character::Actor* TriggerBase::Caster() const {
    // The skill's caster comes first because it can differ from the actor above this object in the
    // hierarchy.
    if (BaseSkill* s = Skill(); s && s->Caster()) return s->Caster();
    return _actor.Get();
}

int TriggerBase::CasterObjectId() const {
    Character::Actor* actor = Caster();
    // 0 stands for having no caster, so callers should not read it as an object's id.
    return actor ? actor->gameObject()->GetInstanceID() : 0;
}

void TriggerBase::CastSpawnedSkills(const std::vector<engine::Ref<engine::GameObject>>& templates) {
    for (const auto& t : templates) {
        engine::GameObject* tmpl = t.Get();
        if (!tmpl) continue;
        engine::GameObject* go = BrackwynGames::Pooling::PoolFactory::Spawn(tmpl, transform());
        auto* skill = go ? go->GetComponent<MultiTaskSkill>() : nullptr;
        if (!skill) {
            // A template without a MultiTaskSkill cannot be cast, so its copy goes straight back
            // to the pool and the loop moves on.
            if (go) BrackwynGames::Pooling::PoolFactory::Despawn(go);
            continue;
        }
        // Detached before the cast, so the copy no longer follows or shares the fate of this
        // trigger's object.
        go->transform()->SetParent(nullptr, true);
        // A copy without a caster has its awake step run here, before SetCaster, so that the
        // caster assigned next is the one that stays.
        if (!skill->Caster()) skill->EngineAwake();
        if (Character::Actor* caster = Caster()) skill->SetCaster(caster);
        // Given back once its graph has run, so repeated triggers reuse pooled copies.
        auto id = std::make_shared<int>(0);
        engine::Ref<engine::GameObject> spawned = go;
        *id = skill->OnExitEvent().AddListener(go, [spawned, skill, id] {
            skill->OnExitEvent().RemoveListener(*id);
            if (engine::GameObject* o = spawned.Get()) BrackwynGames::Pooling::PoolFactory::Despawn(o);
        });
        skill->Cast();
        if (!skill->IsExecuting()) {
            skill->OnExitEvent().RemoveListener(*id);
            BrackwynGames::Pooling::PoolFactory::Despawn(go);
        }
    }
}

}  // namespace Framework::Skills
