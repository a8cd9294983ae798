#pragma once
// A ranged node whose projectiles appear at marker objects: one marker a firing event, in child order
// (events past the last marker fire nothing), or every marker at once when it fires at Begin.
#include "battle/tasks/RangeShotTask.h"

namespace Framework::Tasks {

class RangeSpawnAtPattern : public RangeShotTask {
public:
    int CurrentIndex() const { return _currentIndex; }
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Attack() override;
    void OnFiringEvent() override;
    bool CompletesEarly() const override;
    bool IdleAtEnd() const override { return false; }

private:
    void FireAt(engine::Transform* marker);

    engine::Ref<engine::GameObject> _aimTrans;
    int _currentIndex = -1;
};

}  // namespace Framework::Tasks
