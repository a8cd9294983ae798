/*
 * Shows which heroes can be picked as avatar and applies the pick. PreShow takes the hero levels
 * from the profile and sets each button's colour, clickability and place from them. AvatarOrder
 * works out the owned-first order as plain ids, without touching a button.
 */
#include "ui/widgets/PickAvatar.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "game/profile/GameManager.h"

namespace {

const engine::Color kGray{0.35f, 0.35f, 0.4f, 1};

}  // namespace

std::vector<int> PickAvatar::AvatarOrder(const std::vector<int>& levelHero) {
    std::vector<int> order, locked;
    for (int id = 0; id < static_cast<int>(levelHero.size()); ++id)
        (levelHero[id] >= 1 ? order : locked).push_back(id);
    // Both lists were filled in rising id order, so joining them keeps it within each group:
    // levels {0, 2, 0, 1} give {1, 3, 0, 2}.
    order.insert(order.end(), locked.begin(), locked.end());
    return order;
}

void PickAvatar::Fields(engine::FieldVisitor& f) {
    f("button", button);
    f("avar", avar);
    f("board", board);
}

void PickAvatar::PreShow() {
    const std::vector<int>& levels = GameManager::Get().levelHero;
    for (int id = 0; id < static_cast<int>(button.size()); ++id) {
        // A button with no entry in the level list counts as not owned.
        const bool owned = id < static_cast<int>(levels.size()) && levels[id] >= 1;
        if (id < static_cast<int>(avar.size()) && avar[id])
            avar[id]->SetColor(owned ? engine::Color{1, 1, 1, 1} : kGray);
        if (!button[id]) continue;
        button[id]->SetInteractable(owned);
        if (!owned) button[id]->transform()->SetAsLastSibling();
    }
}

void PickAvatar::OnclickAvatar(int idAvar) {
    // Set before the owner is told: SetAvatar gets no id and relies on the profile.
    GameManager::Get().idAvatar = idAvar;
    if (IAvatarOwner* owner = _infoCha.Get()) owner->SetAvatar();
    OnclickClose();
}

ENGINE_COMPONENT(PickAvatar);
ENGINE_METHOD(PickAvatar, OnclickAvatar);
ENGINE_METHOD(PickAvatar, OnclickClose);
