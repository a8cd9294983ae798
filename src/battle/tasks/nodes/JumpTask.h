#pragma once
// The jumps: a hop along a curve through a peak to a landing point, completing when it lands; a stop
// cancels the hop where it is. JumpToOffsetPosition lands at an offset ahead of the caster (inside its
// bound); JumpingToTarget lands on its current target (in place without one).
#include <vector>

#include "battle/tasks/SkillTask.h"
#include "engine/Math.h"

namespace Framework::Tasks {

class JumpTask : public SkillTask {
public:
    void EngineAwake() override;
    void Begin() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    // The landing point, and whether the caster turns toward it first.
    virtual engine::Vector3 Landing(engine::Vector3 start, bool& turn) = 0;

    float _duration = 0;
    float _height = 1;
    float _peakOffset = 1;
    int _tweeningType = 1;

private:
    std::vector<engine::Vector3> _pts;
    int _tweenId = 0;
};

class JumpToOffsetPosition : public JumpTask {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::Vector3 Landing(engine::Vector3 start, bool& turn) override;

private:
    engine::Vector3 _offset{};
    bool _syncGraphicDirection = false;
};

class JumpingToTarget : public JumpTask {
protected:
    engine::Vector3 Landing(engine::Vector3 start, bool& turn) override;
};

}  // namespace Framework::Tasks
