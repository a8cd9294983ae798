#pragma once
// KnockDown: the unit is thrown up and away from the source of the status along a five-point path,
// lands, and lies there, unhittable, for a while. Refused on a unit that lacks the throw animation or is
// already stunned or shackled. It always replaces a running knock-down from the same source, and its
// end grants a short immunity to the next one.
#include "battle/effects/status/ActorStatus.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace Framework::Status {

class KnockDown : public ActorStatus {
public:
    static constexpr const char* THROW_ANIMATION = "hit3";

    bool Override() const override { return true; }
    bool Landed() const { return _completeKnockDown; }
    // The five points of the last throw.
    const engine::Vector3* Path() const { return _pts; }
    void OnCompleteKnockDown();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _knockDownDuration = 1;
    float _distMin = 0.5f, _distMax = 1;
    float _heightMin = 0.5f, _heightMax = 1;
    engine::Ease _tweeningType = engine::Ease::Linear;
    engine::Vector3 _pts[5]{};
    int _tweenId = 0;
    bool _completeKnockDown = false;
    bool _thrown = false;  // passed the refusal test in this use
};

}  // namespace Framework::Status
