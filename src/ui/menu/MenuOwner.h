#pragma once
// What a screen the main menu opens may ask of the menu, and how the menu hands itself over: a screen that
// answers to IMenuScreen is given the menu and the anchor for its own popups right after it is made.
#include "ui/kit/Owner.h"

namespace engine {
class GameObject;
}

class IMenuOwner {
public:
    virtual ~IMenuOwner() = default;
    // The red dots of the menu's buttons, decided again (a screen calls this as it closes).
    virtual void SetPointRedAll() = 0;
};

class IMenuScreen {
public:
    virtual ~IMenuScreen() = default;
    virtual void SetMenu(ravude::ui::Owner<IMenuOwner> menu, engine::GameObject* pointParent) = 0;
};
