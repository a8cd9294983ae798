#pragma once
// Puts a spawned team-1 unit on the battle's shared enemy list, once: a unit whose team was changed is
// already listed by the change, and a second entry would keep a wave open after its death.
namespace engine {
class GameObject;
}

namespace Framework::Skills {

struct EnemyListing {
    static void ListOnce(engine::GameObject* enemy);
    static int Count(const engine::GameObject* enemy);
};

}  // namespace Framework::Skills
