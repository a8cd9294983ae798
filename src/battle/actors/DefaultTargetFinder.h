/*
 * Reports an empty view of the battle: setters and update calls do nothing, so a target that is
 * set is not remembered. It has no fields, and enemies and allies share one static empty list.
 */
#pragma once
// The shared do-nothing targeting part of units without one: no enemies, no allies, no target.
#include "battle/actors/ITargetFinder.h"

namespace Framework::Character {

class DefaultTargetFinder final : public ITargetFinder {
public:
    static DefaultTargetFinder& NullTargetFinder();
    static const ActorList& EmptyActorList();

    bool HasEnemyInSight() const override { return false; }
    bool HasAllyInSight() const override { return false; }
    void SetIsUpdatingTargetEnemy(bool) override {}
    bool IsUpdatingTargetEnemy() const override { return false; }
    const ActorList& InSightEnemy() const override { return EmptyActorList(); }
    const ActorList& InSightAllies() const override { return EmptyActorList(); }
    void SetCurrentTargetEnemy(Actor*) override {}
    // Null even right after SetCurrentTargetEnemy, so a caller must test it before use.
    Actor* CurrentTargetEnemy() const override { return nullptr; }
    int NumberOfEnemyInSight() const override { return 0; }
    void Initialize(Actor*) override {}
    void Tick() override {}
    void UpdateTarget() override {}
    void ForceUpdateTarget() override {}
    void Reset() override {}
};

}  // namespace Framework::Character
