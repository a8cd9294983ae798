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
#include "meta/ravudeui/ScreenParts.h"

namespace {
constexpr int kStars = 5;
}

std::vector<BoxHeroController*> BoxHeroController::MakeList(engine::GameObject* list) {
    std::vector<BoxHeroController*> boxes;
    auto& resources = engine::Engine::Current().resources();
    engine::GameObject* templ = resources.LoadTemplate(kTemplate);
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
        if (!box) continue;
        box->idHr = id;
        boxes.push_back(box);
        if (!box->Owned()) unowned.push_back(box);
    }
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
    const int quality = heroInfo ? heroInfo->quality : 0;
    for (int i = 0; i < kStars; ++i)
        ravude_ui::SetActive(ravude_ui::Child(gameObject(), "Stars/Star" + std::to_string(i + 1)),
                             i < quality + 1);
    auto* picture = ravude_ui::Part<engine::Image>(gameObject(), "Portrait");
    if (picture) picture->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
    ravude_ui::SetGrey(picture, !Owned());
    ravude_ui::SetKey(ravude_ui::Part<engine::Text>(gameObject(), "Name"),
                      "HeroDescription/Hero_name" + std::to_string(idHr + 1));
    if (!_systemHero)
        if (auto* button = BtnClick()) button->SetInteractable(Owned());
}

void BoxHeroController::checkCloseBtn() {
    if (auto* button = BtnClick(); button && Owned()) button->SetInteractable(false);
}

void BoxHeroController::checkOpenBtn() {
    if (auto* button = BtnClick(); button && Owned()) button->SetInteractable(true);
}

void BoxHeroController::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
}

ENGINE_COMPONENT(BoxHeroController);
