#pragma once
// Switches a task of a graph off while the watched object carries a status of an exact kind.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class Task;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Skills {

class IgnoreTaskOnStatus : public engine::Behaviour {
public:
    void OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Matches(engine::GameObject* owner, Status::BaseStatus* status) const;

    std::string _statusType;
    engine::Ref<BrackwynGames::TaskManagement::Task> _task;
    engine::Ref<engine::GameObject> _listener;
};

}  // namespace Framework::Skills
