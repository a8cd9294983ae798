#pragma once
// While its caster carries a status kind, stands in for another skill (swapping slots) and forces its
// own skill whenever it is free, a limited number of attempts when asked; puts the slots back when the
// status goes or the skill's execution ends.
#include <string>
#include "battle/skills/triggers/TriggerBase.h"

#include "engine/ui/UiEvent.h"

namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Skills {

class CastOnStatus : public TriggerBase {
public:
    void Cast();
    void Reset();
    bool Active() const { return _active; }
    int Count() const { return _count; }
    void OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    bool Matches(engine::GameObject* owner, Status::BaseStatus* status) const;

    std::string _statusType;
    engine::Ref<BaseSkill> _originalSkill;
    bool _useOriginalCooldown = false;
    bool _limitUse = false;
    int _numberOfUse = 1;
    engine::UiEvent<> _onEndStatus;
    bool _active = false;
    int _count = 0;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
