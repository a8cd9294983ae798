#pragma once
// Waits for a contact: completes when a collider on one of its layers (and, when asked, with its tag)
// enters the trigger on its object.
#include <string>

#include "battle/tasks/Task.h"

namespace Framework::Tasks {

class CheckingCollision2D : public BrackwynGames::TaskManagement::Task {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    int _targetMask = 0;
    bool _usingTag = false;
    std::string _tag;
};

}  // namespace Framework::Tasks
