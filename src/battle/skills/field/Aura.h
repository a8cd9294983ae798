#pragma once
// A skill that gives status templates to its caster and, through a circle trigger on its own object (a
// child of the caster, so it moves along), to every ally and enemy standing inside its radius, and takes
// them back when they leave or when the skill ends. A self-cast-only aura gives its statuses to the caster
// alone and has no trigger. An aura with a casting animation ends when the animation completes; one
// without lasts until it is stopped or reset. A locked aura does nothing at all.
#include <vector>

#include "battle/actors/ActorList.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
}  // namespace engine

namespace Framework::Skills {

class Aura : public BaseSkill {
public:
    float Radius() const;
    // The trigger's radius itself (the skill-level upgrader writes it at battle set-up).
    void SetRadius(float radius);
    const std::vector<engine::Ref<engine::GameObject>>& AllyStatusTemplates() const {
        return _allyStatusTemplates;
    }
    bool SelfCastOnly() const { return _selfCastOnly; }
    const Character::ActorList& AffectedActors() const { return _affectedActors; }
    engine::CircleCollider2D* Trigger() const { return _trigger.Get(); }

    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    std::vector<engine::GameObject*> Templates(bool ally) const;
    void Give(Character::Actor* actor, bool ally);
    void TakeBack(Character::Actor* actor);
    bool IsAffected(const Character::Actor* actor) const;

    float _radius = 1;
    bool _selfCastOnly = false;
    std::vector<engine::Ref<engine::GameObject>> _allyStatusTemplates;
    std::vector<engine::Ref<engine::GameObject>> _enemyStatusTemplates;
    engine::Ref<engine::CircleCollider2D> _trigger;
    Character::ActorList _affectedActors;
};

}  // namespace Framework::Skills
