#pragma once
// Small widgets of the automation fixture scenes: they implement the interfaces the driver uses and
// record what was done to them.
#include <string>
#include <vector>

#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/ui/Joystick.h"

namespace autotest {

class AutoProbeLabel : public engine::Behaviour, public engine::ITextSource {
public:
    std::string text;
    std::string startText;  // replaces text in Start, to show that Start ran

    void Fields(engine::FieldVisitor& f) override {
        f("text", text);
        f("startText", startText);
    }
    void Start() override {
        if (!startText.empty()) text = startText;
    }
    std::string DisplayedText() const override { return text; }
};

// Counts clicks into its label; may refuse, load a scene or quit the game instead.
class AutoProbeButton : public engine::Behaviour, public engine::IClickable {
public:
    bool interactable = true;
    bool quit = false;
    std::string scene;
    engine::Ref<AutoProbeLabel> label;
    int clicks = 0;

    void Fields(engine::FieldVisitor& f) override {
        f("interactable", interactable);
        f("quit", quit);
        f("scene", scene);
        f("label", label);
    }
    bool SimulateClick() override;
};

class AutoProbeHold : public engine::Behaviour, public engine::IHoldable {
public:
    bool destroyOnDown = false;
    long downFrame = -1, upFrame = -1;

    void Fields(engine::FieldVisitor& f) override { f("destroyOnDown", destroyOnDown); }
    void SimulatePointerDown() override;
    void SimulatePointerUp() override;
};

// Records what a script does to the stick.
class AutoProbeStick : public engine::Behaviour, public engine::IJoystick {
public:
    std::vector<engine::Vector2> moves;
    long moveFrame = -1, releaseFrame = -1;

    void SimulateMove(engine::Vector2 direction) override;
    void SimulateRelease() override;
    engine::Vector2 Direction() const override { return moving_ ? moves.back() : engine::Vector2{}; }
    bool IsMoving() const override { return moving_; }

private:
    bool moving_ = false;
};

// Walks its object the way a stick points, as a hero follows the joystick (speed: units a second).
class AutoProbeWalker : public engine::Behaviour {
public:
    engine::Ref<AutoProbeStick> stick;
    float speed = 2;

    void Update() override;
};

// Activates its target after a delay (scaled seconds).
class AutoProbeTimer : public engine::Behaviour {
public:
    float delay = 0;
    engine::Ref<engine::GameObject> target;

    void Fields(engine::FieldVisitor& f) override {
        f("delay", delay);
        f("target", target);
    }
    void Start() override;
};

// Records the application's pause and quit notices in Journal().
class AutoProbeApp : public engine::Behaviour {
public:
    static std::vector<std::string>& Journal();
    // When not empty, the quit reports this fault to the automation driver (a quit save that failed).
    static std::string& QuitFault();
    void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override;
};

}  // namespace autotest
