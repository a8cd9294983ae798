#pragma once
// PickAvatar: the avatar picker of the profile screen ("SelectMap/PickAvatar"): one button per hero id, the
// heroes the player owns first and clickable, the others grey at the end of the list. A pick sets the
// profile's avatar, tells the screen that opened the picker (which shows it and passes it on to the main
// menu) and closes the picker; its close button and
// Escape close it too.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

// The screen that opened the picker: shows the avatar the profile holds now.
class IAvatarOwner {
public:
    virtual ~IAvatarOwner() = default;
    virtual void SetAvatar() = 0;
};

class PickAvatar : public ravude::ui::Screen {
public:
    static constexpr float kOpenSeconds = 0.5f, kCloseSeconds = 0.25f;

    static constexpr const char* kTemplate = "SelectMap/PickAvatar";

    PickAvatar() : Screen({.openSeconds = kOpenSeconds, .closeSeconds = kCloseSeconds}) {}

    // Hero ids in list order: owned heroes (level 1 or more) in id order, then the others in id order.
    static std::vector<int> AvatarOrder(const std::vector<int>& levelHero);

    std::vector<engine::Ref<engine::Button>> button;
    std::vector<engine::Ref<engine::Image>> avar;
    engine::Ref<engine::GameObject> board;
    ravude::ui::Owner<IAvatarOwner> _infoCha;

    void Fields(engine::FieldVisitor& f) override;
    void OnclickAvatar(int idAvar);
    void OnclickClose() { Close(); }

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
};
