#pragma once
// Gives a hero the status while its health is at or below the threshold, and takes the talent's
// statuses back once it rises above.
#include <map>
#include "battle/skills/talents/BaseTalent.h"

#include "engine/Ref.h"

namespace Framework::Talents {

class BuffOnHealthBelowTalent : public BaseTalent {
public:
    void Begin() override;
    void OnHealthChange(int objectId, float amount);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _healthThreshold = 0;
    engine::Ref<engine::GameObject> _status;
    std::map<int, bool> _buffDict;
};

}  // namespace Framework::Talents
