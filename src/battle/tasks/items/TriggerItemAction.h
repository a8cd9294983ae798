#pragma once
// The base of the item actions that apply a list of other actions when their condition holds. Apply
// only records the holder; the kinds fire (apply every sub-action) or take back (remove every
// sub-action) from their events or frames, and stay silent while they have no holder.
#include <vector>

#include "battle/tasks/items/BaseItemAction.h"
#include "engine/Ref.h"

namespace Framework::Items {

class TriggerItemAction : public BaseItemAction {
public:
    Character::Actor* Holder() const { return _actor.Get(); }
    std::vector<engine::Ref<BaseItemAction>>& Actions() { return _actions; }
    void Apply(Character::Actor* actor) override { _actor = actor; }
    // Nothing to take back of its own, in most kinds.
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Fire(Character::Actor* target);
    void TakeBack(Character::Actor* target);
    // The chance test of the kinds that roll: true when chance is at least a uniform draw.
    static bool Roll(float chance);

private:
    std::vector<engine::Ref<BaseItemAction>> _actions;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Items
