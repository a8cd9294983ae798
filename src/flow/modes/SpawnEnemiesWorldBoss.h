#pragma once
// SpawnEnemiesWorldBoss: places the boss of the day in the world-boss fight (scene "WorldBoss") one second
// after the ready banner, at that boss's own point, with the attributes of monster row 1000 at level 1
// whichever boss it is (only the template, and with it the skills and the look, differs). Nothing more is
// ever placed.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class SetDataEnemiesGamePlay;

class SpawnEnemiesWorldBoss : public engine::Behaviour {
public:
    static constexpr int kStatRow = 1000;
    static constexpr float kDelay = 1;
    static constexpr std::array<engine::Vector3, 3> kBossPoint{{{1.2f, 0, 0}, {-2, 0, 0}, {0, 0, 0}}};

    void RunReadyGo();
    // Places boss id (0 to 2) at level 1; false when there is no such boss.
    bool InstanceChild(int id);

    bool isStopGame = false;
    // The boss placed, or none yet.
    engine::GameObject* PlacedBoss() const { return _boss.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _startPanel;
    engine::Ref<SetDataEnemiesGamePlay> _setDataEnemies;
    std::vector<engine::Ref<engine::GameObject>> Boss;  // by boss id
    engine::Ref<engine::GameObject> _boss;
};
