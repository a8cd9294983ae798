#pragma once
// The targeting part of a unit: its enemies (the other team's list of the battlefield registry) and its
// allies (its own team's list), and one current target enemy chosen every frame by the target query on
// the same object.
#include "battle/actors/ITargetFinder.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class ITargetQuery;

class TargetFinder : public engine::Behaviour, public ITargetFinder {
public:
    bool HasEnemyInSight() const override { return !InSightEnemy().empty(); }
    bool HasAllyInSight() const override { return !InSightAllies().empty(); }
    void SetIsUpdatingTargetEnemy(bool value) override { _isUpdatingTargetEnemy = value; }
    bool IsUpdatingTargetEnemy() const override { return _isUpdatingTargetEnemy; }
    const ActorList& InSightEnemy() const override;
    const ActorList& InSightAllies() const override;
    void SetCurrentTargetEnemy(Actor* target) override { _currentTargetEnemy = target; }
    Actor* CurrentTargetEnemy() const override { return _currentTargetEnemy.Get(); }
    int NumberOfEnemyInSight() const override { return static_cast<int>(InSightEnemy().size()); }
    void Initialize(Actor* actor) override;
    void Tick() override;
    void UpdateTarget() override;
    void ForceUpdateTarget() override;
    void Reset() override { _currentTargetEnemy = nullptr; }

    ITargetQuery* TargetQuery() const;

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Actor> _actor;
    engine::Ref<engine::Behaviour> _targetQuery;  // the ITargetQuery component
    ITargetQuery* _query = nullptr;               // the same, cast once; valid while _targetQuery lives
    bool _isUpdatingTargetEnemy = true;
    engine::Ref<Actor> _currentTargetEnemy;
};

}  // namespace Framework::Character
