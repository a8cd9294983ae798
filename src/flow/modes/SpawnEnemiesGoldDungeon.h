#pragma once
// SpawnEnemiesGoldDungeon: the chests of the gold dungeon (scene "GoldDungeon"). From the ready banner on
// it keeps 4 gold chests and 6 monster chests on the field, topping both up every 15 s; the two kinds look
// alike. A broken gold chest bursts into ten gold drops of the difficulty's value, a broken monster chest
// releases one of three monsters at the difficulty's levels. The spawner never decides the outcome.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "flow/modes/SideModeSpawn.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class SetDataEnemiesGamePlay;

class SpawnEnemiesGoldDungeon : public engine::Behaviour {
public:
    using Levels = SideModeSpawn::Levels;
    static constexpr int kGoldChests = 4, kMonsterChests = 6, kDropsPerChest = 10, kFirstStatRow = 300;
    static constexpr float kTopUpEvery = 15;
    static constexpr const char* kChestTag = "Chest";

    // The released monsters' levels and one gold drop's value on a difficulty; any other gives 0.
    static Levels MonsterLevels(int difficulty);
    static int GoldValue(int difficulty);

    void RunReadyGo();
    void StopSpawn();
    // Tops both kinds up to their numbers (at once) and calls itself again 15 s later.
    void InstanceChest();
    void EnemyDeath(Framework::Character::Actor* killed, Framework::Character::Actor* killer, int idSkill);

    Levels levels;
    int valueGold = 0;
    std::vector<engine::Ref<engine::GameObject>> listChestGold, listChestEnemies;
    int GoldChestsBroken() const { return _goldBroken; }
    int MonsterChestsBroken() const { return _monsterBroken; }
    int DropsThrown() const { return _drops; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* PlaceChest();
    void InstanceChild(engine::Vector3 at);

    engine::Ref<engine::Image> _startPanel;
    engine::Ref<SetDataEnemiesGamePlay> _setDataEnemies;
    engine::Ref<engine::GameObject> ChestGold;
    std::vector<engine::Ref<engine::GameObject>> ChestEnemies;  // three monsters
    engine::Ref<engine::GameObject> _goldSmall;                 // the gold drop
    int _pendingTopUp = 0;
    bool _listening = false;
    int _goldBroken = 0, _monsterBroken = 0, _drops = 0;
};
