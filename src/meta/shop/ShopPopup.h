#pragma once
// How the shop's popups (the purchase dialog, the event shop) come and go: a quick scale with a bounce; and
// the panels' lists of like buttons, each tap handing its index to the panel.
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/kit/Screen.h"

namespace shop {

inline constexpr ravude::ui::ScreenMotion kPopupMotion{.openFrom = 0.8f,
                                                       .openSeconds = 0.2f,
                                                       .openEase = engine::Ease::OutBack,
                                                       .closeTo = 0.8f,
                                                       .closeSeconds = 0.15f,
                                                       .closeEase = engine::Ease::InBack};

// Calls `method(i)` of the receiver at each tap of button i of a list.
template <class T>
void OnEachTap(const std::vector<engine::Ref<engine::Button>>& buttons, T* receiver, void (T::*method)(int)) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (engine::Button* b = buttons[i].Get())
            b->onClick.AddListener(receiver,
                                   [receiver, method, i] { (receiver->*method)(static_cast<int>(i)); });
}

}  // namespace shop
