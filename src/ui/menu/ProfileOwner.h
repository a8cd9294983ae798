#pragma once
// The profile screen and the main menu that opens it ("SelectMap/InfoCharacter"), each seen through the
// small interface the other needs.
#include "engine/GameObject.h"
#include "ui/kit/Owner.h"

// What the profile screen asks of the menu that opened it.
class IProfileOwner {
public:
    virtual ~IProfileOwner() = default;
    // Shows the profile's avatar again on the menu.
    virtual void SetAvatar() = 0;
    // Resets the talent tree (a cloud copy of the old tree was loaded).
    virtual void ResetTalent() = 0;
    // Where the screen's dialogs go (the menu's middle anchor).
    virtual engine::GameObject* DialogAnchor() = 0;
};

// The profile screen as the menu sees it once made.
class IProfileScreen {
public:
    virtual ~IProfileScreen() = default;
    virtual void SetProfileOwner(ravude::ui::Owner<IProfileOwner> owner) = 0;
};
