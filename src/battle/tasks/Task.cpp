/*
 * Keeps a node's running and completed flags and derives its links from the scene hierarchy; the
 * runner reads both to choose which tasks to begin, run and end and when to move on.
 */
#include "battle/tasks/Task.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace BrackwynGames::TaskManagement {

void Task::Fields(engine::FieldVisitor& f) {
    f("_manuallySetUpRelation", _manuallySetUpRelation);
    f("_ignore", _ignore);
    f("_standalone", _standalone);
    f("_completeWhenAllChildrenStop", _completeWhenAllChildrenStop);
    f("_nextTask", _nextTask);
    f("_parallelTasks", _parallelTasks);
}

void Task::Begin() {
    if (_ignore) {
        // Completing at once lets the graph pass a first step whose head is ignored.
        _isCompleted = true;
        _isRunning = false;
        return;
    }
    _isRunning = true;
}

void Task::End() {
    if (_ignore) return;
    _isRunning = false;
    _isCompleted = true;
}

void Task::Run() {
    if (_ignore || !_completeWhenAllChildrenStop) return;
    // The parallel set holds the node itself, which is skipped here or it would wait for its own
    // completion.
    for (const auto& t : _parallelTasks)
        if (t && t.Get() != this && !t->IsCompleted()) return;
    _isCompleted = true;
}

void Task::SetupTaskRelationship() {
    if (_manuallySetUpRelation || _standalone) return;
    _nextTask = nullptr;
    engine::Transform* t = transform();
    if (t->parent() && !t->IsLastChild()) {
        // A next sibling without a task leaves _nextTask null, so the graph ends after this node.
        if (engine::Transform* next = t->NextSibling()) _nextTask = next->gameObject()->GetInterface<Task>();
    }
    _parallelTasks.clear();
    for (Task* task : gameObject()->GetInterfacesInChildren<Task>(false)) _parallelTasks.push_back(task);
}

}  // namespace BrackwynGames::TaskManagement

ENGINE_COMPONENT(BrackwynGames::TaskManagement::Task);
