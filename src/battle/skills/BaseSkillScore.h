#pragma once
// A favour scorer: what a skill's weight in a random choice gains now.
#include "engine/Component.h"

namespace Framework::Skills {

class BaseSkillScore : public engine::Behaviour {
public:
    float Score() const { return _score; }
    void SetScore(float v) { _score = v; }
    virtual float GetScore() const = 0;
    void Fields(engine::FieldVisitor& f) override;

protected:
    float _score = 0;
};

}  // namespace Framework::Skills
