#pragma once
// When its actor's timed life runs out: announces "conend" and spawns its templates here.
#include <vector>
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class CastOnEndDuration : public TriggerBase {
public:
    void OnDurationEnd(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _templates;
};

}  // namespace Framework::Skills
