#pragma once
// The battle's count of enemy units (team 1), as the battle set-up keeps it: summons on team 1 call
// nothing while more than MaxEnemies are listed. Without a roster in the scene, or without a counter
// set, there is no shared list and no cap.
#include <functional>

#include "framework/util/SceneSingleton.h"

namespace Framework::Skills {

class EnemyRoster : public BrackwynGames::Util::SceneSingleton<EnemyRoster> {
public:
    static constexpr int MaxEnemies = 30;
    void SetCounter(std::function<int()> counter) { _counter = std::move(counter); }
    bool HasList() const { return static_cast<bool>(_counter); }
    int EnemyCount() const { return _counter ? _counter() : 0; }
    // A team-1 summoner finds the field full.
    static bool IsFull();

private:
    std::function<int()> _counter;
};

}  // namespace Framework::Skills
