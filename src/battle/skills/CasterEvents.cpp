/*
 * Ties a skill to its caster's animation events, remembering the one caster it is subscribed to so
 * that Unsubscribe reaches the right animation engine. Finished and Snapshot are stateless helpers
 * for skills that wait on an animation or walk a list of actors.
 */
#include "battle/skills/CasterEvents.h"

#include "battle/actors/Actor.h"

namespace Framework::Skills {

const engine::EventData* CasterEvents::Find(Character::Actor* caster, const std::string& name) {
    if (!caster || name.empty()) return nullptr;
    return caster->AnimationEngine()->FindEvent(name);
}

// Drops the earlier subscription first, so moving to another caster leaves no handler behind. A
// null caster changes nothing.
void CasterEvents::Subscribe(const void* receiver, Character::Actor* caster,
                             Character::IAnimationEngine::EventHandler handler) {
    if (!caster) return;
    Unsubscribe(receiver);
    caster->AnimationEngine()->SubcribeEvent(receiver, std::move(handler));
    _caster = caster;
}

void CasterEvents::Unsubscribe(const void* receiver) {
    if (Character::Actor* caster = _caster.Get()) caster->AnimationEngine()->UnsubcribeEvent(receiver);
    _caster = nullptr;
}

// Subscribes only when the event exists; a null result tells the skill that no such event will
// come.
const engine::EventData* CasterEvents::Link(const void* receiver, Character::Actor* caster,
                                            const std::string& name,
                                            Character::IAnimationEngine::EventHandler handler) {
    const engine::EventData* data = Find(caster, name);
    if (data) Subscribe(receiver, caster, std::move(handler));
    return data;
}

// A missing caster counts as finished, so a waiting skill is not held up.
bool CasterEvents::Finished(Character::Actor* caster, const std::string& animation, bool loop) {
    if (!caster) return true;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    return anim->EnsureSetAnimation(animation, loop) && anim->IsCurrentAnimationComplete();
}

// Copies out the live actors, so the source list may change during a loop. The pointers are raw
// and should not be kept.
std::vector<Character::Actor*> Snapshot(const Character::ActorList& list) {
    std::vector<Character::Actor*> out;
    out.reserve(list.size());
    for (const auto& ref : list)
        if (Character::Actor* a = ref.Get()) out.push_back(a);
    return out;
}

}  // namespace Framework::Skills
