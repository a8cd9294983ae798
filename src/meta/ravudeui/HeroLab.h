#pragma once
// HeroLab: the behaviour of scene "HeroLab", a camp from which the hero screen and the team picker open
// directly on the stored profile (the main menu and the stage window open them in the game). "Heroes"
// opens the hero screen under the scene's PointMid; "Team" shows the team window, which holds a campaign
// team picker board and closes with its close button or Escape.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/notices/DialogEscape.h"

namespace engine {
class GameObject;
}

class HeroLab : public engine::Behaviour, public IEscapeClosable {
public:
    void OnclickHeroes();
    void OnclickTeam();
    void CloseTeam();

    bool EscapeClosable() const override { return static_cast<bool>(picker_); }
    void CloseByEscape() override { CloseTeam(); }

protected:
    void Start() override;

private:
    void Refresh();
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::GameObject> picker_;
};
