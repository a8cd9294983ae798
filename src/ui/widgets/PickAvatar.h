#pragma once
// PickAvatar: the avatar picker of the profile screen: one button per hero id, the heroes the player
// owns first and clickable, the others grey at the end of the list. A pick sets the profile's avatar,
// refreshes the main menu's avatar and closes the picker; its close button and Escape close it too.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/Screen.h"

class PickAvatar : public ravude::ui::Screen {
public:
    static constexpr float kOpenSeconds = 0.5f, kCloseSeconds = 0.25f;

    PickAvatar() : Screen({.openSeconds = kOpenSeconds, .closeSeconds = kCloseSeconds}) {}

    // Hero ids in list order: owned heroes (level 1 or more) in id order, then the others in id order.
    static std::vector<int> AvatarOrder(const std::vector<int>& levelHero);

    std::vector<engine::Ref<engine::Button>> button;
    std::vector<engine::Ref<engine::Image>> avar;
    engine::Ref<engine::GameObject> board;

    void Fields(engine::FieldVisitor& f) override;
    void OnclickAvatar(int idAvar);
    void OnclickClose() { Close(); }

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
};
