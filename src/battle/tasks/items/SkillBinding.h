#pragma once
// How an item's own skill joins a holder: the skill is added to the holder's scheduler, its tasks act for
// the holder and its dealers deal the holder's "attack".
#include <vector>

#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class DamageDealer;
}
namespace Framework::Skills {
class BaseSkill;
}
namespace Framework::Tasks {
class SkillTask;
}

namespace Framework::Items {

struct SkillBinding {
    static void Bind(Character::Actor* holder, Skills::BaseSkill* skill,
                     const std::vector<engine::Ref<Tasks::SkillTask>>& tasks,
                     const std::vector<engine::Ref<Damage::DamageDealer>>& dealers, bool setCaster);
};

}  // namespace Framework::Items
