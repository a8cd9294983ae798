#pragma once
// A battle on the game's own content: the battle layers, a battlefield registry and a pool service
// made in code, units spawned through the pool, and helpers to give statuses and step seconds.
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/sandbox/UnitLocks.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "support/TestWorld.h"

namespace effectstest {

using Framework::Character::Actor;
using Framework::Sandbox::UnitLocks;
using Framework::Status::BaseStatus;

struct LabField {
    battletest::BattleLayers layers;
    TestWorld world;

    LabField() {
        engine::GameObject* registry = world.Create("Registry");
        auto* box = registry->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({11, 4.2f});
        box->SetOffset({0, -0.7f});
        registry->AddComponent<Framework::Character::GlobalTargetFinder>()->SetActorMask(768);
        world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
    }
    Actor* Spawn(const std::string& path, engine::Vector3 at = {}) {
        engine::GameObject* t = world.Template(path);
        return t ? BrackwynGames::Pooling::PoolFactory::Spawn<Actor>(t, at, engine::Quaternion::Identity())
                 : nullptr;
    }
    // Gives the status template to the unit, from the giver (the unit itself when none), under the
    // giver's object id.
    BaseStatus* Give(Actor* to, const std::string& path, Actor* from = nullptr, bool forced = false) {
        Actor* giver = from ? from : to;
        return to->StatusEngine()->AddStatus(giver->gameObject(), giver->gameObject()->GetInstanceID(),
                                             world.Template(path), forced);
    }
    void Seconds(float s) { world.Frames(static_cast<int>(s * 60 + 0.5f)); }
    static float Hp(const Actor* a) { return a->Health()->CurrentHealth(); }
};

}  // namespace effectstest
