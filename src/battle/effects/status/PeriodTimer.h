#pragma once
// The clock of the periodic statuses: it counts scaled battle time and tells how many periods fell due
// in this frame, keeping the remainder, so a status acts at its period whatever the frame rate. A period
// of 0 or less falls due once every frame.
#include <algorithm>

namespace Framework::Status {

class PeriodTimer {
public:
    // The first pulse falls due in the first tick (dueNow) or one period from now.
    void Start(float period, bool dueNow) {
        _period = period;
        _elapsed = dueNow ? std::max(0.0f, period) : 0.0f;
    }
    // Adds the frame time; the number of pulses now due.
    int Advance(float dt) {
        if (_period <= 0) return 1;
        _elapsed += dt;
        int due = 0;
        while (_elapsed >= _period && due < kMaxPulsesPerFrame) {
            _elapsed -= _period;
            ++due;
        }
        if (due == kMaxPulsesPerFrame) _elapsed = std::min(_elapsed, _period);
        return due;
    }
    void Reset() { _elapsed = 0; }
    float Elapsed() const { return _elapsed; }
    float Period() const { return _period; }

private:
    // A frame far longer than the period (a stall) does not unload a burst of pulses at once.
    static constexpr int kMaxPulsesPerFrame = 4;
    float _period = 1;
    float _elapsed = 0;
};

}  // namespace Framework::Status
