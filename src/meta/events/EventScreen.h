#pragma once
// The base the event screens share: their board's motion (it grows in from a little smaller with an
// overshoot and shrinks back as it closes), the anchor their toasts and notices go under, and the main
// menu when it opened them, whose dots they refresh as they close.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace events {

inline constexpr ravude::ui::ScreenMotion kEventScreenMotion{.openFrom = 0.85f,
                                                             .openSeconds = 0.25f,
                                                             .openEase = engine::Ease::OutBack,
                                                             .closeTo = 0.85f,
                                                             .closeSeconds = 0.2f,
                                                             .closeEase = engine::Ease::InBack};

class EventScreen : public ravude::ui::Screen, public IMenuScreen {
public:
    engine::Ref<engine::GameObject> pointParent;  // the opener's anchor for toasts and notices
    ravude::ui::Owner<IMainMenu> _main;           // the main menu, when it opened the screen

    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* parent) override {
        _main = menu;
        pointParent = parent;
    }

protected:
    EventScreen() : Screen(kEventScreenMotion) {}
    engine::GameObject* ToastParent() const { return pointParent ? pointParent.Get() : gameObject(); }
    void RefreshMenuDots() {
        if (_main) _main->RefreshDots();
    }
};

}  // namespace events
