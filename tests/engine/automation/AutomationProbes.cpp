/*
 * Gives the fixture widgets their reactions to simulated input: an accepted click is counted and
 * shown on a label, presses, releases and stick moves are stamped with the current frame number,
 * and a walker follows its stick on each update. Quit notices and the fault to report live in
 * function-local statics, so they outlast any one scene or engine until a test clears them.
 */
#include "engine/automation/AutomationProbes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/automation/AutomationDriver.h"

namespace autotest {

bool AutoProbeButton::SimulateClick() {
    // A refused click changes nothing: the count, label, scene and quit request are all skipped,
    // and the caller learns of it through false.
    if (!interactable) return false;
    ++clicks;
    if (label) label->text = "Clicks: " + std::to_string(clicks);
    if (!scene.empty()) gameObject()->engine().scenes().LoadScene(scene);
    if (quit) gameObject()->engine().Quit();
    return true;
}

void AutoProbeHold::SimulatePointerDown() {
    downFrame = engine::Time::frameCount();
    if (destroyOnDown) engine::Destroy(gameObject());
}

void AutoProbeHold::SimulatePointerUp() {
    upFrame = engine::Time::frameCount();
}

void AutoProbeStick::SimulateMove(engine::Vector2 direction) {
    // Stored before moving_ is set, because Direction() calls moves.back() while moving_ is true
    // and so needs at least one entry.
    moves.push_back(direction);
    moveFrame = engine::Time::frameCount();
    moving_ = true;
}

void AutoProbeWalker::Update() {
    if (!stick || !stick->IsMoving()) return;
    // Scaled by the frame time: a stick at {1, 0} with speed 2 and a frame of 0.5 seconds moves
    // the object 1 unit along x.
    const engine::Vector2 d = stick->Direction() * (speed * engine::Time::deltaTime());
    transform()->SetPosition(transform()->position() + engine::Vector3{d.x, d.y, 0});
}

void AutoProbeStick::SimulateRelease() {
    releaseFrame = engine::Time::frameCount();
    moving_ = false;
}

void AutoProbeTimer::Start() {
    Invoke(
        [this] {
            if (target) target->SetActive(true);
        },
        delay);
}

std::vector<std::string>& AutoProbeApp::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::string& AutoProbeApp::QuitFault() {
    static std::string fault;
    return fault;
}

void AutoProbeApp::OnApplicationQuit() {
    Journal().push_back("quit");
    if (!QuitFault().empty())
        gameObject()->engine().Module<engine::AutomationDriver>().ReportFault(QuitFault());
}

}  // namespace autotest

ENGINE_COMPONENT(autotest::AutoProbeLabel);
ENGINE_COMPONENT(autotest::AutoProbeButton);
ENGINE_COMPONENT(autotest::AutoProbeHold);
ENGINE_COMPONENT(autotest::AutoProbeTimer);
ENGINE_COMPONENT(autotest::AutoProbeStick);
ENGINE_COMPONENT(autotest::AutoProbeWalker);
ENGINE_COMPONENT(autotest::AutoProbeApp);
