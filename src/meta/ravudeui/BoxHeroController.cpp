/*
 * Builds the hero boxes of a list and keeps each one in step with the profile. MakeList creates
 * one box per stat row and gives it its id, which every other method relies on. SetBoxHero then
 * draws the stars, portrait, name and button state from that id. checkCloseBtn and checkOpenBtn
 * switch the buttons of owned heroes off and on again.
 */
#include "meta/ravudeui/BoxHeroController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr int kBoxStars = 5;
}

std::vector<BoxHeroController*> BoxHeroController::MakeList(engine::GameObject* list) {
    std::vector<BoxHeroController*> boxes;
    auto& resources = engine::Engine::Current().resources();
    engine::GameObject* templ = resources.LoadTemplate(kTemplate);
    // A missing list or template gives an empty result and a log line, so callers must cope with
    // no boxes.
    if (!list || !templ) {
        engine::Log::Error("no hero list to fill ({})", resources.LastError());
        return boxes;
    }
    std::vector<BoxHeroController*> unowned;
    const int count = static_cast<int>(DataController::Get().ListHeroStat.size());
    for (int id = 0; id < count; ++id) {
        engine::GameObject* o = engine::Instantiate(templ, list->transform());
        o->SetName("BoxHero" + std::to_string(id));
        auto* box = o->GetComponent<BoxHeroController>();
        // An object without the component stays in the list on screen but is left out of the
        // result.
        if (!box) continue;
        box->idHr = id;
        boxes.push_back(box);
        if (!box->Owned()) unowned.push_back(box);
    }
    // Moved only after all boxes exist, since boxes created later would otherwise land behind
    // them. With heroes 1 and 2 of 0 to 3 unowned, the screen shows 0, 3, 1, 2 while the returned
    // vector stays in id order.
    for (BoxHeroController* box : unowned) box->transform()->SetAsLastSibling();
    return boxes;
}

engine::Button* BoxHeroController::BtnClick() const {
    return gameObject()->GetComponent<engine::Button>();
}

bool BoxHeroController::Owned() const {
    const auto& levels = GameManager::Get().levelHero;
    return idHr >= 0 && static_cast<size_t>(idHr) < levels.size() && levels[static_cast<size_t>(idHr)] >= 1;
}

void BoxHeroController::SetBoxHero() {
    heroInfo = DataController::Get().GetHeroByID(idHr);
    // A hero without a record counts as quality 0 and shows one star; quality 2 shows three.
    const int quality = heroInfo ? heroInfo->quality : 0;
    for (int i = 0; i < kBoxStars; ++i)
        if (static_cast<size_t>(i) < stars.size()) ravude::ui::SetActive(stars[i].Get(), i < quality + 1);
    engine::Image* picture = portrait.Get();
    if (picture) picture->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
    ravude::ui::SetGrey(picture, !Owned());
    // Name keys count from 1 while ids count from 0, so hero 0 reads Hero_name1.
    ravude::ui::SetKey(textName.Get(), "HeroDescription/Hero_name" + std::to_string(idHr + 1));
    // On the hero screen the button is left as it is, so unowned heroes aren't disabled here.
    // onHeroScreen must be set before this call to have an effect.
    if (!onHeroScreen)
        if (auto* button = BtnClick()) button->SetInteractable(Owned());
}

void BoxHeroController::checkCloseBtn() {
    // Unowned boxes are skipped here and in checkOpenBtn, so reopening can't enable a hero that
    // SetBoxHero disabled.
    if (auto* button = BtnClick(); button && Owned()) button->SetInteractable(false);
}

void BoxHeroController::checkOpenBtn() {
    if (auto* button = BtnClick(); button && Owned()) button->SetInteractable(true);
}

void BoxHeroController::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("portrait", portrait);
    f("textName", textName);
    f("textEnergy", textEnergy);
    f("stars", stars);
    f("selected", selected);
    f("energyBar", energyBar);
    f("redDot", redDot);
    f("picked", picked);
}

ENGINE_COMPONENT(BoxHeroController);
