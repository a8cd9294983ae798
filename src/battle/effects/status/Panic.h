#pragma once
// Panic: the unit runs about aimlessly, to a new random point of its movement bound every second; it
// chooses no targets and takes no player input. It cannot be taunted meanwhile.
#include "battle/effects/status/ActorStatus.h"
#include "engine/Math.h"

namespace Framework::Status {

class Panic : public ActorStatus {
public:
    static constexpr float CHANGE_DESTINATION_PERIOD = 1.0f;
    engine::Vector3 Destination() const { return _currentDest; }

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    void NewDestination(Character::Actor& actor);

    float _changeDestTimer = 0;
    engine::Vector3 _currentDest{};
};

}  // namespace Framework::Status
