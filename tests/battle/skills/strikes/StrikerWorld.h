#pragma once
// A battle world around the test hero "Striker", which carries one skill of each strike kind, facing
// right at the origin of an open grid; enemies are spawned to its right and joined to its sight before a test
// casts.
#include <string>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace strikes {

using battletest::Actor;

struct StrikerWorld {
    explicit StrikerWorld(const std::string& hero = "strikes/units/Striker") {
        bw.world.Spawn("strikes/OpenField");  // a grid without obstacles: forced moves test it
        striker = bw.Spawn(hero, {0, 0, 0});
        bw.Frames(2);
        if (striker) striker->MovementEngine()->LookAt({10, 0, 0});
    }
    Actor* Enemy(engine::Vector3 at, const std::string& path = "units/Enemy") {
        Actor* a = bw.Spawn(path, at);
        bw.Frames(3);  // into the physics world and the caster's sight
        return a;
    }
    template <class T>
    T* Skill(int id) const {
        return striker ? dynamic_cast<T*>(striker->SkillEngine()->GetSkillById(id)) : nullptr;
    }
    // Frames until the skill stops executing, at most limit; the number stepped.
    int RunUntilDone(Framework::Skills::BaseSkill* skill, int limit = 600) {
        int n = 0;
        for (; n < limit && skill->IsExecuting(); ++n) bw.Frame();
        return n;
    }
    static float Hp(const Actor* a) { return a->Health()->CurrentHealth(); }
    static engine::Vector3 At(const Actor* a) { return a->CachedTransform()->position(); }
    engine::GameObject* Child(const std::string& path) const {
        engine::Transform* t = striker->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    battletest::BattleWorld bw;
    Actor* striker = nullptr;
};

}  // namespace strikes
