#pragma once
// A status whose holder gains one stack of a modifier for each hit of one skill it lands while the
// status lasts, up to a maximum; every counted hit renews the status. Its end takes the bonus away.
#include "battle/effects/status/ActorStatus.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Skills {

class StackableBuffOnHitTarget : public Status::ActorStatus {
public:
    int CurrentStack() const { return _currentStack; }
    Attributes::ModifierData& BuffData() { return _buffData; }
    void OnHit(Character::Actor* attacker, int targetId, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnDestroy() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    int _skillId = 0;
    int _maxBuffStack = 20;
    float _buffPercentage = 0;
    Attributes::ModifierData _buffData;
    int _currentStack = 0;
    bool _listening = false;
};

}  // namespace Framework::Skills
