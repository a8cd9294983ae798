#pragma once
// A bundle of statuses applied as one: at start each sub-template is added to the unit under the
// bundle's source, and each instance takes the bundle's duration; lengthening the bundle lengthens
// them; its end clears every status of its source id. The sub-templates themselves are never written:
// they are shared by every unit and every other bundle that names them.
#include <vector>

#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Status {

class CompositeStatus : public ActorStatus {
public:
    const std::vector<engine::Ref<engine::GameObject>>& SubStatuses() const { return _subStatuses; }
    // The instances added at the last start, index by index (none where refused).
    const std::vector<engine::Ref<BaseStatus>>& RuntimeStatuses() const { return _runtimeStatuses; }

    void IncreaseDuration(float amount) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _subStatuses;
    std::vector<engine::Ref<BaseStatus>> _runtimeStatuses;
};

// Break: the bundle, and the cooldowns of the unit's skills stand still while it lasts.
class Break : public CompositeStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

}  // namespace Framework::Status
