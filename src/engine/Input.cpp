/*
 * Turns queued key and pointer events into per-frame input state. The Push methods only add to the
 * queue; BeginFrame applies it in arrival order, so state changes once a frame. Held keys carry
 * over between frames, while pressed and released marks last until the next BeginFrame.
 */
#include "engine/Input.h"

namespace engine {

void Input::PushKey(const std::string& key, bool down) {
    queue_.push_back({Event::Kind::Key, key, down, {}});
}
void Input::PushPointer(Vector2 at, bool down) {
    queue_.push_back({Event::Kind::Pointer, {}, down, at});
}
void Input::PushPointerMove(Vector2 at) {
    queue_.push_back({Event::Kind::Move, {}, false, at});
}

// The tap's press lands in the next BeginFrame, which puts the key back into releaseNext_; the
// BeginFrame after that releases it. The key is thus held for one full frame.
void Input::TapKey(const std::string& key) {
    PushKey(key, true);
    releaseNext_.insert(key);
}

Vector2 Input::KeyboardDirection() const {
    Vector2 d{};
    if (GetKey("left") || GetKey("a")) d.x -= 1;
    if (GetKey("right") || GetKey("d")) d.x += 1;
    if (GetKey("down") || GetKey("s")) d.y -= 1;
    if (GetKey("up") || GetKey("w")) d.y += 1;
    // Opposite keys cancel out, and a diagonal such as (1, 1) is scaled to about (0.71, 0.71), so
    // it is no longer than a straight direction.
    return d.SqrMagnitude() > 1 ? d.Normalized() : d;
}

void Input::BeginFrame() {
    pressed_.clear();
    released_.clear();
    pointerDown_ = pointerUp_ = false;
    // Taps from the last frame end now, unless the key was pressed again meanwhile.
    std::set<std::string> ending;
    ending.swap(releaseNext_);
    std::vector<Event> events;
    events.swap(queue_);
    for (auto& e : events) {
        switch (e.kind) {
            case Event::Kind::Key:
                if (e.down) {
                    // A repeated down event for a held key is not a new press.
                    if (!held_.count(e.key)) pressed_.insert(e.key);
                    held_.insert(e.key);
                    if (ending.count(e.key)) {
                        // pressed again: keep it held one more frame
                        ending.erase(e.key);
                        releaseNext_.insert(e.key);
                    }
                } else if (held_.erase(e.key)) {
                    released_.insert(e.key);
                }
                break;
            case Event::Kind::Pointer:
                pointer_ = e.at;
                // Both edges can be set in one frame if the pointer goes down and up between two
                // calls.
                if (e.down && !pointerHeld_) pointerDown_ = true;
                if (!e.down && pointerHeld_) pointerUp_ = true;
                pointerHeld_ = e.down;
                break;
            case Event::Kind::Move:
                pointer_ = e.at;
                break;
        }
    }
    for (auto& k : ending)
        if (!pressed_.count(k) && held_.erase(k)) released_.insert(k);
}

}  // namespace engine
