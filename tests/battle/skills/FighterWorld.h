#pragma once
// A battle world with the test unit "Fighter" (the "Caster" test unit plus combo, ranged, run-to-target,
// composite, scored and variation skills) and helpers to reach its skills and the live projectiles.
#include <string>
#include <vector>

#include "battle/actors/BattleWorld.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"

namespace skilltest {

using battletest::Actor;
using BrackwynGames::Bullet2D::Bullet2D;

struct FighterWorld {
    explicit FighterWorld(engine::Vector3 at = {}) {
        fighter = bw.Spawn("skills/units/Fighter", at);
        if (fighter) skills = fighter->SkillEngine();
    }
    Actor* Enemy(engine::Vector3 at) { return bw.Spawn("units/Enemy", at); }
    Framework::Skills::BaseSkill* Skill(int id) const { return skills ? skills->GetSkillById(id) : nullptr; }
    template <class T>
    T* Node(const std::string& skillObject) const {
        for (engine::Transform* child : fighter->transform()->children())
            if (child->gameObject()->name() == skillObject)
                return child->gameObject()->GetComponentInChildren<T>(true);
        return nullptr;
    }
    // The projectiles flying now.
    std::vector<Bullet2D*> Bullets() { return bw.world.engine().FindObjectsOfType<Bullet2D>(); }
    // Frames until the skill stops executing, at most limit; the number of frames stepped.
    int RunUntilDone(Framework::Skills::BaseSkill* skill, int limit = 240) {
        int n = 0;
        while (n < limit && skill->IsExecuting()) {
            bw.Frame();
            ++n;
        }
        return n;
    }

    battletest::BattleWorld bw;
    Actor* fighter = nullptr;
    Framework::Character::ISkillEngine* skills = nullptr;
};

}  // namespace skilltest
