/*
 * Fills the panel's slots with reward icons. The three public entries differ in where the rewards
 * come from and whether they are greyed, and SetAll does the drawing for each. SetBonusInGame also
 * credits the profile, so it must not be used as a plain redraw; the other two only display.
 */
#include "meta/modes/SetBonusArshaTower.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

void SetBonusArshaTower::Fields(engine::FieldVisitor& f) {
    f("slots", slots);
}

void SetBonusArshaTower::SetBonus(int i) {
    // With the last floor beaten the next index would run past the table, so the last floor's
    // rewards stay on show.
    SetAll(tower::Rewards(std::min(i, tower::kFloors - 1)), false);
}

void SetBonusArshaTower::SetBonusLose(int i) {
    SetAll(tower::Rewards(i), true);
}

void SetBonusArshaTower::SetBonusInGame(int floor) {
    SetDataItemsInGame roller;
    SetAll(tower::WinFloor(GameManager::Get(), roller, floor), false);
}

void SetBonusArshaTower::SetAll(const std::array<tower::Reward, 3>& rewards, bool grey) {
    shown_ = rewards;
    grey_ = grey;
    for (size_t k = 0; k < slots.size() && k < rewards.size(); ++k) {
        engine::GameObject* slot = slots[k].Get();
        if (!slot) continue;
        // The children are copied first, so destroying them cannot disturb the list being walked.
        const std::vector<engine::Transform*> old = slot->transform()->children();
        for (engine::Transform* child : old) engine::Destroy(child->gameObject());
        const tower::Reward& r = rewards[k];
        // No reward here: the slot stays empty, its old icon already removed.
        if (r.id < 0) continue;
        const bool item = r.id == tower::kItemLevel1 || r.id == tower::kItemLevel2;
        // An item reward has no picture code of its own; its icon starts from code 0 and takes the
        // item's picture below.
        engine::GameObject* icon = MakeRewardIcon(item ? 0 : tower::PictureCode(r.id), r.count, !item, slot);
        if (!icon) continue;
        if (item) {
            auto entry = DataController::Get().GetInfoItemBytype(0, r.id == tower::kItemLevel1 ? 1 : 2, 2, 0);
            if (auto* info = icon->GetInterface<IIconMaterial>(); info && entry)
                info->SetPicture("ImageItem/" + entry->nameImage);
        }
        // Greying comes after the icon is complete, so it reaches the images inside it, inactive
        // ones included.
        if (grey)
            for (engine::Image* image : icon->GetComponentsInChildren<engine::Image>(true))
                ravude::ui::SetGrey(image, true);
    }
}

ENGINE_COMPONENT(SetBonusArshaTower);
