#pragma once
// TriggerHearing: a behaviour whose trigger hooks have something to do only at times (a state machine
// whose states may all ignore trigger notices) says whether they want notices now by being one as well.
// A trigger pair that no behaviour of either side wants told is not looked for. The physics asks again at
// every step; as one comes to want notices, the pairs its colliders are already in are found and last on
// untold (no enter).
#include <cstdint>

namespace engine {

class TriggerHearing {
public:
    virtual ~TriggerHearing() = default;
    virtual bool WantsTriggerNotices() const = 0;
    // Moves on whenever the answer of some behaviour may have changed: the physics asks the behaviours
    // that wanted no notices again only then.
    static uint64_t Changes() { return changes_; }

protected:
    // To be called whenever WantsTriggerNotices may answer otherwise than before.
    static void WantsChanged() { ++changes_; }

private:
    static uint64_t changes_;
};

}  // namespace engine
