/*
 * Draws one stage button and reports its tap. SetStage works out from the profile whether the
 * stage is locked and draws the locked or the normal look; change draws the selected look and
 * makes the stage the current one in GameManager. Both go on to the star row, the cup mark and the
 * label, except that a locked button stops before them. The owner has to set idStage, idMap and
 * _window first, since the stage number and the tap depend on them.
 */
#include "meta/campaign/StageController.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/CampaignRules.h"

void StageController::Fields(engine::FieldVisitor& f) {
    f("idMap", idMap);
    f("idStage", idStage);
    f("keyStage", keyStage);
    f("sprite", sprite);
    f("spriteLock", spriteLock);
    f("spriteLight", spriteLight);
    f("starGray", starGray);
    f("starLightEasy", starLightEasy);
    f("starLightHard", starLightHard);
    f("starLightHell", starLightHell);
    f("Lock", Lock);
    f("Stars", Stars);
    f("textStage", textStage);
    f("NotiCup", NotiCup);
    f("background", background);
    f("starStages", starStages);
}

void StageController::Start() {
    engine::Transform* t = transform();
    t->SetLocalScale({0.1f, 0.1f, 1});
    engine::Tweens::Current().ScaleTo(t, 1.0f, 1.0f).Easing(engine::Ease::OutBack);
}

void StageController::SetTaps(bool on) {
    if (auto* b = GetComponent<engine::Button>()) b->SetInteractable(on);
}

void StageController::ShowLabel() {
    if (engine::GameObject* label = textStage.Get()) {
        label->SetActive(true);
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetKey("UIText/txt_AUI_Stage", {std::to_string(idStage + 1)});
    }
}

void StageController::SetStage() {
    const int key = campaign::KeyStage(GameManager::Get(), GameManager::Get().key_EasyHardHelll);
    // A negative key leaves keyStage as it was, so the lock below is then judged by the earlier
    // value. A stage is open up to and including the key: with key 14 on map 1, slot 2 is stage 2
    // + 12 = 14 and opens, while slot 3 is stage 15 and stays locked.
    if (key >= 0) keyStage = key;
    const bool locked = keyStage < StageNumber();
    if (auto* p = background.Get()) p->SetStyle(locked ? spriteLock : sprite);
    SetTaps(!locked);
    if (engine::GameObject* o = Lock.Get()) o->SetActive(locked);
    if (engine::GameObject* o = Stars.Get()) o->SetActive(!locked);
    if (locked) {
        if (engine::GameObject* o = textStage.Get()) o->SetActive(false);
        if (engine::GameObject* o = NotiCup.Get()) o->SetActive(false);
        return;
    }
    checkStars();
    SetNotiCup();
    ShowLabel();
}

void StageController::change() {
    // No lock is tested here, so the caller has to choose an open stage. The window reads the
    // stage written on this line right after calling change.
    GameManager::Get().stage = StageNumber();
    if (auto* p = background.Get()) p->SetStyle(spriteLight);
    SetTaps(true);
    if (engine::GameObject* o = Lock.Get()) o->SetActive(false);
    if (engine::GameObject* o = Stars.Get()) o->SetActive(true);
    checkStars();
    SetNotiCup();
    ShowLabel();
}

void StageController::checkStars() {
    const GameManager& gm = GameManager::Get();
    const int difficulty = gm.key_EasyHardHelll;
    // Difficulties other than 0 and 1 are drawn as 2 here, whereas SetNotiCup leaves the mark
    // untouched for a value outside 0 to 2.
    const int shown = difficulty == 0 || difficulty == 1 ? difficulty : 2;
    const int stars = campaign::Stars(gm, shown, StageNumber());
    const std::string& lit = shown == 0 ? starLightEasy : shown == 1 ? starLightHard : starLightHell;
    for (size_t i = 0; i < starStages.size(); ++i)
        if (auto* p = starStages[i].Get()) p->SetStyle(static_cast<int>(i) < stars ? lit : starGray);
}

void StageController::SetNotiCup() {
    const GameManager& gm = GameManager::Get();
    const int difficulty = gm.key_EasyHardHelll;
    if (difficulty < 0 || difficulty > 2) return;
    if (engine::GameObject* o = NotiCup.Get())
        o->SetActive(campaign::CupMark(campaign::Stars(gm, difficulty, StageNumber()),
                                       campaign::ChestFlag(gm, difficulty, StageNumber())));
}

void StageController::OnclickMySelf() {
    GameManager::Get().stage = StageNumber();
    if (_window) _window->changeStage(idStage);
}

ENGINE_COMPONENT(StageController);
ENGINE_METHOD(StageController, OnclickMySelf);
