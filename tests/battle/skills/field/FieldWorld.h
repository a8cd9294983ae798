#pragma once
// A battle world with the field-skill test units: "FieldCaster" (an enemy-side unit carrying the totem,
// rebirth, aura, brigand, spawn and clone skills), "FieldShiva" (colour groups) and "FieldTamp"
// (hidden-colour lightning), heroes of team 0 to stand against them, and small lookups.
#include <string>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace fieldtest {

using battletest::Actor;

struct FieldWorld {
    explicit FieldWorld(const std::string& caster = "field/units/FieldCaster", engine::Vector3 at = {}) {
        boss = bw.Spawn(caster, at);
        bw.Frames(2);
    }
    template <class T>
    T* Skill(int id) const {
        return boss ? dynamic_cast<T*>(boss->SkillEngine()->GetSkillById(id)) : nullptr;
    }
    // A team-0 unit: an enemy of the casters.
    Actor* Hero(engine::Vector3 at) { return bw.Spawn("units/Unit", at); }
    Actor* Ally(engine::Vector3 at) { return bw.Spawn("units/Enemy", at); }
    // The active objects of that name.
    std::vector<engine::GameObject*> Named(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : bw.world.engine().FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy())
                out.push_back(t->gameObject());
        return out;
    }
    std::vector<Actor*> Actors(const std::string& name) {
        std::vector<Actor*> out;
        for (engine::GameObject* go : Named(name))
            if (auto* a = go->GetInterface<Actor>()) out.push_back(a);
        return out;
    }
    static void Kill(Actor* a) { a->Health()->SetCurrentHealth(0); }
    // A kill followed by the death state, as a unit's brain would move it there (the test units have none).
    static void Fall(Actor* a) {
        Kill(a);
        a->ChangeState<Framework::Character::ActorDeathState>();
    }
    // Another cast in the same frame: the cooldown of a cast just made is cleared first.
    static void Recast(Framework::Skills::BaseSkill* skill) {
        skill->ResetCooldown();
        skill->Cast();
    }
    static void MoveTo(Actor* a, engine::Vector3 at) { a->CachedTransform()->SetPosition(at); }
    void Seconds(float s) { bw.Frames(static_cast<int>(s * 60 + 0.5f)); }

    battletest::BattleWorld bw;
    Actor* boss = nullptr;
};

}  // namespace fieldtest
