/*
 * Polls the sandbox every frame and makes the panel's active flag follow IsOver. That flag is the
 * only state: the title is written just when the panel goes from hidden to shown, and a fight
 * restarted elsewhere hides the panel again.
 */
#include "battle/sandbox/ResultBanner.h"

#include <fmt/format.h>

#include "battle/sandbox/BattleSandbox.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"

namespace Framework::Sandbox {

void ResultBanner::Fields(engine::FieldVisitor& f) {
    f("_sandbox", _sandbox);
    f("_panel", _panel);
    f("_title", _title);
}

std::string ResultBanner::Title(int winner, float seconds) {
    if (winner == BattleSandbox::NO_WINNER) return {};
    // A hero win after 12.34 seconds reads "Heroes win!" with "after 12.3 s" on a second line.
    return fmt::format("{} win!\nafter {:.1f} s", winner == BattleSandbox::HEROES ? "Heroes" : "Monsters",
                       seconds);
}

void ResultBanner::Start() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

void ResultBanner::Update() {
    BattleSandbox* sandbox = _sandbox.Get();
    engine::GameObject* panel = _panel.Get();
    // References that are unset or whose object is gone leave the banner idle.
    if (!sandbox || !panel) return;
    bool over = sandbox->IsOver();
    if (over && !panel->activeSelf()) {
        if (engine::Text* title = _title.Get())
            title->SetText(Title(sandbox->Winner(), sandbox->ElapsedTime()));
        panel->SetActive(true);
    } else if (!over && panel->activeSelf()) {
        panel->SetActive(false);
    }
}

void ResultBanner::OnClickFightAgain() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
    if (BattleSandbox* sandbox = _sandbox.Get()) sandbox->StartBattle();
}

}  // namespace Framework::Sandbox

ENGINE_COMPONENT(Framework::Sandbox::ResultBanner);
ENGINE_METHOD(Framework::Sandbox::ResultBanner, OnClickFightAgain);
