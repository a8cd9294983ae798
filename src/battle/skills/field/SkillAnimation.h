#pragma once
// What the field skills share of the caster's animation: the casting-animation wait (the animation
// played once, then complete) and the link to one named animation event, found before the first frame
// and heard until the skill goes.
#include <functional>
#include <string>

#include "engine/Ref.h"

namespace engine {
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

struct SkillAnimation {
    // Makes sure the animation plays once; true when it was already playing and is complete.
    static bool PlayedOnce(Character::Actor* caster, const std::string& animation);
};

class AnimationEventLink {
public:
    using Handler = std::function<void(engine::TrackEntry&, const engine::Event&)>;
    // Finds the event in the caster's skeleton and subscribes the handler for the owner; none (and no
    // subscription) without a caster, a name or such an event.
    const engine::EventData* Link(const void* owner, Character::Actor* caster, const std::string& eventName,
                                  Handler handler);
    void Unlink(const void* owner);

private:
    engine::Ref<Character::Actor> _caster;
};

}  // namespace Framework::Skills
