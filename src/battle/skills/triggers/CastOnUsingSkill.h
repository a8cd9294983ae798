#pragma once
// Casts its skill directly each time one of the watched skills runs its casting step; stops watching
// when it goes.
#include <vector>
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class CastOnUsingSkill : public TriggerBase {
public:
    void OnWatchedCast();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<BaseSkill>> _skills;
    std::vector<engine::Ref<BaseSkill>> _watched;
};

}  // namespace Framework::Skills
