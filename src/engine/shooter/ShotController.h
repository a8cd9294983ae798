#pragma once
// Plays a list of PatternShots in order: each shot fires all its bullets, then `_delay` seconds pass
// before the next one starts. Once the last shot is done the controller stops, or starts over from the
// first when `_loop` is set (a loop always waits at least one frame per round, so a list that never
// waits cannot lock the frame). Missing, inactive or template-less shots are skipped (the last with a
// notice).
//
// Stopping the controller (or disabling it) also stops the bullets still to come from its shots.
//
// Template fields:
//   "_shots": the shots to play, in order (references: "@Gun/Fan", ...)
//   "_delay": seconds between the end of one shot and the start of the next (default 0)
//   "_loop":  play the list again and again until stopped (default false)
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class PatternShot;

class ShotController : public Behaviour {
public:
    const std::vector<Ref<PatternShot>>& shots() const { return _shots; }
    void SetShots(std::vector<Ref<PatternShot>> shots) { _shots = std::move(shots); }
    float delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Starts playing from the first shot; a controller already playing starts over. False, with a
    // notice, when the controller is not active and enabled.
    bool StartShotRoutine();
    // Ends the playing and every listed shot's bullets still to come.
    void StopShotRoutine();
    bool IsShooting() const;

    void Fields(FieldVisitor& f) override;

protected:
    void OnDisable() override;

private:
    Routine Play(int run);
    void StopShots();

    std::vector<Ref<PatternShot>> _shots;
    float _delay = 0;
    bool _loop = false;

    RoutineId routine_ = 0;
    int run_ = 0;  // changes with every start and stop, so a superseded routine ends at once
};

}  // namespace engine
