#pragma once
// Keyboard and pointer state of the current frame. The window feeds it real events; scripts and tests
// feed it simulated ones through the same calls. Keys are named ("space", "escape", "a", "left", ...).
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

class Input : public EngineModule {
public:
    explicit Input(Engine& engine) : engine_(engine) {}
    static Input& Get() { return Engine::Current().Module<Input>(); }

    // Events, applied at the start of the next frame (or this one, when given before BeginFrame).
    void PushKey(const std::string& key, bool down);
    void PushPointer(Vector2 screenPixels, bool down);  // pointer 0: the mouse or the first finger
    void PushPointerMove(Vector2 screenPixels);
    // A key pressed for exactly one frame: down this frame, up the next.
    void TapKey(const std::string& key);

    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return pressed_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return released_.count(key) > 0; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }  // pressed this frame
    bool pointerUp() const { return pointerUp_; }      // released this frame
    Vector2 pointerPosition() const { return pointer_; }
    // Arrow keys or WASD as a direction (length at most 1).
    Vector2 KeyboardDirection() const;

    void BeginFrame() override;

private:
    struct Event {
        enum class Kind { Key, Pointer, Move } kind;
        std::string key;
        bool down = false;
        Vector2 at{};
    };
    Engine& engine_;
    std::vector<Event> queue_;
    std::set<std::string> held_, pressed_, released_, releaseNext_;
    Vector2 pointer_{};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
};

}  // namespace engine
