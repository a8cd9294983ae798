#pragma once
// A battle test world: the battle layers defined, a battlefield (registry trigger and pool service)
// from the fixture content, units spawned through the pool, and a recorder of battle-bus traffic.
#include <gtest/gtest.h>

#include <string>

#include "TestParts.h"
#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/MovementEngine.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "support/TestWorld.h"

namespace battletest {

// The project's battle layers (set before anything reads them).
struct BattleLayers {
    static constexpr int kUnit = 8, kEnemy = 9, kObstacle = 10, kLos = 11;
    BattleLayers() {
        engine::Layers::Reset();
        engine::Layers::SetName(kUnit, "Unit");
        engine::Layers::SetName(kEnemy, "Enemy");
        engine::Layers::SetName(kObstacle, "Obstacle");
        engine::Layers::SetName(kLos, "LOS");
        engine::Layers::SetName(12, "ObstacleHitBox");
        engine::Layers::SetName(13, "Item");
        Journal().clear();
    }
};

class BattleWorld {
public:
    BattleWorld() : world(TestWorld::Fixtures("battle")) {
        world.Spawn("battlefield/Battlefield");
        registry = Framework::Character::GlobalTargetFinder::Instance();
        recorder = world.Create("Recorder")->AddComponent<BusRecorder>();
        recorder->Listen();
    }

    // A unit from the pool service at a position (a template no pool warmed is copied afresh).
    Actor* Spawn(const std::string& path, engine::Vector3 at = {}) {
        engine::GameObject* t = world.Template(path);
        if (!t) return nullptr;
        return BrackwynGames::Pooling::PoolFactory::Spawn<Actor>(t, at, engine::Quaternion::Identity());
    }
    // Puts a unit on its manual straight-line engine, as when the player steers it (a unit off the
    // player's control walks on its path finder).
    static Actor* OnManualEngine(Actor* actor) {
        if (actor)
            if (auto* manual = actor->gameObject()->GetComponent<Framework::Character::MovementEngine>())
                actor->SetMovementEngine(manual);
        return actor;
    }
    // One hit resolved by the defender's calculator, as a damage dealer would hand it over.
    bool Hit(Actor* defender, Actor* attacker, float value,
             Framework::Damage::DamageType type = Framework::Damage::DamageType::RAW) {
        Framework::Damage::DamageSource source;
        source.SetValue(value);
        source.SetType(type);
        if (attacker) source.HitPosition = attacker->CachedTransform()->position();
        bool lastHit = false, crit = false;
        return defender->DamageCalculator()->CalculateDamage(defender, attacker, source, lastHit, crit);
    }
    void Frames(int n) { world.Frames(n); }
    void Frame() { world.Frame(); }
    int IdOf(const Actor* a) const { return a->gameObject()->GetInstanceID(); }

    BattleLayers layers;
    TestWorld world;
    Framework::Character::GlobalTargetFinder* registry = nullptr;
    BusRecorder* recorder = nullptr;
};

}  // namespace battletest
