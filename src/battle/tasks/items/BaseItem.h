#pragma once
// The behaviour on the root of a battle item template (a red item's effect, an artifact's, a pet's
// buff): begins on its holder when the holder starts, runs every frame from the item manager, ends when
// the manager drops it.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Items {

class BaseItem : public engine::Behaviour {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    Character::Actor* Actor() const { return _actor.Get(); }
    void SetActor(Character::Actor* actor) { _actor = actor; }
    bool HasBegun() const { return _begun; }

    // Runs Begin once for the item's life.
    void BeginOnce() {
        if (_begun) return;
        _begun = true;
        Begin();
    }
    virtual void Begin() = 0;
    virtual void Execute() = 0;
    virtual void End() = 0;

private:
    int _id = 0;
    engine::Ref<Character::Actor> _actor;
    bool _begun = false;
};

}  // namespace Framework::Items
