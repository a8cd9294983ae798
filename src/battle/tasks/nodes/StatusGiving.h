#pragma once
// What the status nodes share: giving a list of status templates to an actor's status engine under a
// source, and finding the actors around a caster that a node acts on (itself, its allies or its
// enemies in sight, within a radius, optionally only those with an object tag).
#include <string>
#include <vector>

#include "battle/actors/ActorList.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Character {
class Actor;
class IStatusEngine;
}  // namespace Framework::Character
namespace Framework::Skills {
class TemplateScaling;
}

namespace Framework::Tasks {

struct StatusGiving {
    static void Give(Character::IStatusEngine* engine, engine::GameObject* source, int sourceId,
                     const std::vector<engine::Ref<engine::GameObject>>& statuses);

    // Lengthens the duration of each template's status by percentage for the battle, as source's share.
    static void ScaleDurations(const std::vector<engine::Ref<engine::GameObject>>& statuses, float percentage,
                               Skills::TemplateScaling& scaling, const void* source);

    struct Around {
        bool enemies = false;
        float radius = 0;
        bool usingTag = false;
        std::string tag;
    };
    // The caster's allies (itself included) or enemies in sight that match, from the last listed to the
    // first.
    static Character::ActorList ActorsAround(Character::Actor* caster, const Around& filter);
};

}  // namespace Framework::Tasks
