/*
 * Wraps the caster's animation engine for skills that wait for an animation to finish or react to
 * one of its events.
 */
#include "battle/skills/field/SkillAnimation.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"

namespace Framework::Skills {

bool SkillAnimation::PlayedOnce(Character::Actor* caster, const std::string& animation) {
    // Without a caster the wait counts as over, so a skill polling this does not hang.
    if (!caster) return true;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // Completion is asked only once the animation was already set; otherwise the previous one's
    // end could be mistaken for it.
    return anim->EnsureSetAnimation(animation, false) && anim->IsCurrentAnimationComplete();
}

const engine::EventData* AnimationEventLink::Link(const void* owner, Character::Actor* caster,
                                                  const std::string& eventName, Handler handler) {
    if (!caster || eventName.empty()) return nullptr;
    const engine::EventData* data = caster->AnimationEngine()->FindEvent(eventName);
    if (!data) return nullptr;
    caster->AnimationEngine()->SubcribeEvent(owner, std::move(handler));
    // Remembered so that Unlink reaches the same actor that was subscribed to.
    _caster = caster;
    return data;
}

void AnimationEventLink::Unlink(const void* owner) {
    if (Character::Actor* caster = _caster.Get()) caster->AnimationEngine()->UnsubcribeEvent(owner);
    _caster = nullptr;
}

}  // namespace Framework::Skills
