#pragma once
// A battle world for the buff, healing, luck and shield skills: units from the "buffs" fixtures, helpers
// to reach a unit's skill by id or a component below it, and to count statuses.
#include <string>
#include <typeinfo>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "framework/attributes/AttributeGroup.h"

namespace bufftest {

using battletest::Actor;

struct BuffWorld {
    Actor* Spawn(const std::string& unit, engine::Vector3 at = {}) {
        return bw.Spawn("buffs/units/" + unit, at);
    }
    template <class T = Framework::Skills::BaseSkill>
    static T* Skill(Actor* a, int id) {
        return a ? dynamic_cast<T*>(a->SkillEngine()->GetSkillById(id)) : nullptr;
    }
    template <class T>
    static T* Part(Actor* a) {
        return a ? a->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    // Live statuses of the actor made from the template named (its object name).
    static int Count(Actor* a, const std::string& status) {
        int n = 0;
        for (const auto& s : a->StatusEngine()->Statuses())
            if (s && s->IsRunning() && s->gameObject()->name().rfind(status, 0) == 0) ++n;
        return n;
    }
    static float Attr(Actor* a, const char* key) { return a->Attribute()->GetAttributeValue(key); }
    static void SetHealth(Actor* a, float fraction) {
        a->Health()->SetCurrentHealth(a->Health()->MaxHealth() * fraction);
    }
    void Seconds(float s) { bw.Frames(static_cast<int>(s * 60 + 0.5f)); }

    battletest::BattleWorld bw;
};

}  // namespace bufftest
