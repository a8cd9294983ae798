#pragma once
// OpenGiftEvent: a gift box opened over the limited event's exchange before the reward shows. The box
// springs up (its start animation), idles for a second, then bursts open (its open animation): at the
// open's "attack" event the opening sounds play and the burst effect is made at the box; when the open
// animation ends the reward is shown (onOpened) and the box is gone. The three looks (typeGift 0, 1, 2)
// play the animations "start_Box"/"idle_Box"/"attack_Box", "…_T" or "…_old".
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
struct TrackEntry;
}  // namespace engine

namespace events {

class OpenGiftEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "ui/events/GiftBox";
    static constexpr float kIdleSeconds = 1;
    static constexpr float kSoundDelay = 0.3f;

    int typeGift = 0;
    engine::Ref<engine::SkeletonGraphic> skeletonGift;
    engine::Ref<engine::GameObject> _EffEvent;  // the burst effect's template
    // What the box shows when it has opened (set by whoever places it).
    std::function<void()> onOpened;

    // Makes a box of look typeGift under parent; onOpened runs once it has burst open.
    static OpenGiftEvent* Place(engine::GameObject* parent, int typeGift, std::function<void()> onOpened);

    // The animation names of a look: "start_", "idle_" or "attack_" and its word; empty for another look.
    static std::string AnimationOf(const char* step, int typeGift);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    void Play(const char* step, bool loop);
    void OnComplete(engine::TrackEntry& entry);
    void Burst();
    void Opened();
    engine::Routine OpenAfterIdle();

    bool idling_ = false;
    bool opened_ = false;
};

}  // namespace events
