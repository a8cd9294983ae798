#pragma once
// Gives a dealer the base damage of another.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class SyncBaseDamage : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Damage::DamageDealer> _source;
    engine::Ref<Damage::DamageDealer> _target;
};

}  // namespace Framework::Tasks
