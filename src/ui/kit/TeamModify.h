#pragma once
// Modify: a lobby's way into the hero screen ("SelectMap/systemHero") and back. The lobby opens it over
// itself; when the player leaves it, the lobby shows its team again: its power and hero boxes, and its
// figures too when a skin was worn or taken off there. The lobby and the hero screen know each other only
// through the two small interfaces below.
#include <string>

#include "ui/kit/Owner.h"

namespace engine {
class GameObject;
}

// A screen whose team the hero screen may change (a hero's level, skills or skin).
class ITeamOwner {
public:
    virtual ~ITeamOwner() = default;
    // The team's power and hero boxes again.
    virtual void SetAgainPower() = 0;
    // The team's figures again, after a skin change.
    virtual void SetSkeletonAgain() = 0;
};

// The hero screen as a lobby sees it once made: the lobby to call back as it closes and the anchor for the
// hero screen's own toasts.
class ITeamScreen {
public:
    virtual ~ITeamScreen() = default;
    virtual void SetTeamOwner(const ravude::ui::Owner<ITeamOwner>& owner,
                              engine::GameObject* pointParent) = 0;
};

namespace ravude::ui {

inline constexpr const char* kHeroScreenTemplate = "SelectMap/systemHero";

// Opens the hero screen under anchor for owner. Returns the screen's object; none (with a log line) when
// the template is missing or holds no hero screen.
engine::GameObject* OpenTeamModify(engine::GameObject* anchor, const Owner<ITeamOwner>& owner);

}  // namespace ravude::ui
