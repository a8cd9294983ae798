/*
 * Connects a talent node's widgets to the rules: a tap goes on to the owner, and a redraw reads
 * the level from the profile and keeps none here, so SetSprite must be called again after levels
 * change.
 */
#include "meta/talent/TalentController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/talent/TalentRules.h"
#include "ui/kit/ScreenParts.h"

void TalentController::Fields(engine::FieldVisitor& f) {
    f("idtalent", idtalent);
    f("typetalent", typetalent);
    f("ImageTalent", ImageTalent);
    f("textProgress", textProgress);
    f("textName", textName);
    f("connectTalent", connectTalent);
    f("button", button);
}

void TalentController::Awake() {
    ravude::ui::OnTap(button, this, &TalentController::OnclickMySefl);
}

void TalentController::OnclickMySefl() {
    // Until an owner is set, a tap does nothing.
    if (owner) owner->ShowInfoTalent(*this);
}

void TalentController::SetSprite() {
    // Only the kind is checked here; an id outside its group reads as level 0 and gives an empty
    // name key.
    if (typetalent < 0 || typetalent >= talent_tree::kKinds) return;
    const int level = talent_tree::Level(GameManager::Get(), typetalent, idtalent);
    ravude::ui::SetGrey(ImageTalent.Get(), level < 1);
    ravude::ui::SetActive(connectTalent.Get(), level >= 1);
    ravude::ui::SetText(textProgress.Get(),
                        std::to_string(level) + " / " + std::to_string(talent_tree::kMaxLevel));
    ravude::ui::SetKey(textName.Get(), talent_tree::NameKey(typetalent, idtalent));
}

ENGINE_COMPONENT(TalentController);
ENGINE_METHOD(TalentController, OnclickMySefl);
