#pragma once
// IMainMenu: what a screen opened from the main menu may ask of it. IMenuScreen: a screen that keeps the
// menu that opened it; the menu hands itself over as it makes the screen, before the screen first shows.
#include "ui/kit/Owner.h"

namespace engine {
class GameObject;
}

class IMainMenu {
public:
    virtual ~IMainMenu() = default;
    // Where the menu opens its popups and notices.
    virtual engine::GameObject* PopupPoint() const = 0;
    // Counts the menu's red dots again, after a screen changed what they count.
    virtual void RefreshDots() = 0;
};

class IMenuScreen {
public:
    virtual ~IMenuScreen() = default;
    virtual void SetMenu(const ravude::ui::Owner<IMainMenu>& menu) = 0;
};
