#pragma once
// The profile screen and the main menu that opens it ("SelectMap/InfoCharacter"), each seen through the
// small interface the other needs.
#include "engine/GameObject.h"
#include "ui/kit/Owner.h"
#include "ui/menu/IMainMenu.h"

// What the profile screen asks of the menu that opened it, beyond what every screen of the menu may
// (its popup point, where the screen's dialogs go).
class IProfileOwner : public IMainMenu {
public:
    // Shows the profile's avatar again on the menu.
    virtual void SetAvatar() = 0;
    // Resets the talent tree (a cloud copy of the old tree was loaded).
    virtual void ResetTalent() = 0;
};

// The profile screen as the menu sees it once made.
class IProfileScreen {
public:
    virtual ~IProfileScreen() = default;
    virtual void SetProfileOwner(ravude::ui::Owner<IProfileOwner> owner) = 0;
};
