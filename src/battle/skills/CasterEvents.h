#pragma once
// What skills share about their caster: the animation events they look up by name before the caster's
// first frame, the one subscription a skill holds to all of them, the wait for the casting animation to
// play out, and a snapshot of a live unit list to walk while hits change it.
#include <string>
#include <vector>

#include "battle/actors/ActorList.h"

#include "battle/actors/IAnimationEngine.h"
#include "engine/Ref.h"

namespace engine {
struct EventData;
}
namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class CasterEvents {
public:
    // The caster's event of that name; none for an empty name or an unknown event.
    static const engine::EventData* Find(Character::Actor* caster, const std::string& name);
    // Sends every animation event of the caster to the handler until Unsubscribe.
    void Subscribe(const void* receiver, Character::Actor* caster,
                   Character::IAnimationEngine::EventHandler handler);
    void Unsubscribe(const void* receiver);
    // Find, then Subscribe when the caster has that event: the event, or none (and no subscription).
    const engine::EventData* Link(const void* receiver, Character::Actor* caster, const std::string& name,
                                  Character::IAnimationEngine::EventHandler handler);
    // Starts the animation when another plays; true once it plays and has played out.
    static bool Finished(Character::Actor* caster, const std::string& animation, bool loop);

private:
    engine::Ref<Character::Actor> _caster;
};

// The members of the list still there, in list order.
std::vector<Character::Actor*> Snapshot(const Character::ActorList& list);

}  // namespace Framework::Skills
