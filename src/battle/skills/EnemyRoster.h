#pragma once
// The battle's list of enemy units (team 1), as the battle set-up keeps it: summons on team 1 call
// nothing while more than MaxEnemies are listed, and spawned props that count as enemies are put on it.
// Without a roster in the scene, or without a counter set, there is no shared list and no cap.
#include <functional>

namespace engine {
class GameObject;
}

#include "framework/util/SceneSingleton.h"

namespace Framework::Skills {

class EnemyRoster : public BrackwynGames::Util::SceneSingleton<EnemyRoster> {
public:
    static constexpr int MaxEnemies = 30;
    void SetCounter(std::function<int()> counter) { _counter = std::move(counter); }
    bool HasList() const { return static_cast<bool>(_counter); }
    int EnemyCount() const { return _counter ? _counter() : 0; }
    // Where spawned objects that count as enemies are listed; nothing without a registrar.
    void SetRegistrar(std::function<void(engine::GameObject*)> registrar) {
        _registrar = std::move(registrar);
    }
    // A team-1 summoner finds the field full.
    static bool IsFull();
    static void Register(engine::GameObject* enemy);

private:
    std::function<int()> _counter;
    std::function<void(engine::GameObject*)> _registrar;
};

}  // namespace Framework::Skills
