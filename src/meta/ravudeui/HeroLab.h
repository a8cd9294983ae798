#pragma once
// HeroLab: the behaviour of scene "HeroLab", a camp from which the hero screen and the team picker open
// directly on the stored profile (the main menu and the stage window open them in the game). "Heroes"
// opens the hero screen under the scene's PointMid; "Team" shows the team window, which holds a campaign
// team picker board and closes with its close button or Escape.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The camp is the scene and never closes; back closes its team window.
class HeroLab : public ravude::ui::Screen {
public:
    void OnclickHeroes();
    void OnclickTeam();
    void CloseTeam();

    // Widgets, bound in the scene (content/scenes/HeroLab.json).
    engine::Ref<engine::GameObject> camp, teamWindow, teamBody, pointMid;
    engine::Ref<engine::Button> btnHeroes, btnTeam, btnCloseTeam;
    engine::Ref<engine::Text> textPower;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    bool CanBack() const override { return static_cast<bool>(picker_); }
    void Back() override { CloseTeam(); }

private:
    void Refresh();
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::GameObject> picker_;
};
