#pragma once
// Walking to loot: queued items are visited one after another, nearest first by their distance when
// they were queued; items gone before their turn are skipped, and an empty queue returns the unit to
// its default state. Collecting happens on contact, elsewhere. Leaving starts a cooldown, counted every
// frame whether or not the state is current.
#include <cstdint>
#include <queue>
#include <vector>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class Transform;
}

namespace Framework::Character {

class ActorLootState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Enter() override;
    void Exit() override;

    void AddItem(engine::Transform* item);
    bool HasLootAround() const { return !_itemQueue.empty(); }
    bool IsCooldowning() const { return _isCooldowning; }
    engine::Vector3 CurrentPoint() const { return _currentPoint; }
    void Fields(engine::FieldVisitor& f) override;

    bool IsLooting = false;  // set by the wave-end loot job, cleared when the state is left

protected:
    void Update() override;

private:
    struct Entry {
        float priority;
        uint64_t order;  // equal priorities keep the order they were queued in
        engine::Ref<engine::Transform> item;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.priority != b.priority ? a.priority > b.priority : a.order > b.order;
        }
    };
    void NextPoint();

    float _cooldown = 0;
    bool _isCooldowning = false;
    float _timer = 0;
    engine::Vector3 _currentPoint{};
    std::priority_queue<Entry, std::vector<Entry>, Later> _itemQueue;
    uint64_t _queued = 0;
};

}  // namespace Framework::Character
