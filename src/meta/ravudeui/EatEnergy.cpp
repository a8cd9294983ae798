/*
 * Builds the hero boxes once in Awake and redraws their energy, the potion total and the selection
 * on each show. A tap on a box changes idHr, and the feed button spends on whichever hero idHr
 * names at that moment. The redraw methods walk boxes_, so an empty list from MakeList simply
 * draws no boxes.
 */
#include "meta/ravudeui/EatEnergy.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/EnergyFeeding.h"
#include "meta/ravude/PickHero.h"
#include "meta/ravudeui/BoxHeroController.h"
#include "meta/ravudeui/PopMotion.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr float kSelectedScale = 1.1f;
}  // namespace

EatEnergy::EatEnergy() : Screen(ravude::meta::kPopMotion) {}

void EatEnergy::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("board", board);
    f("heroList", heroList);
    f("textEnergy", textEnergy);
    f("btnUse", btnUse);
    f("btnClose", btnClose);
}

void EatEnergy::Awake() {
    ravude::ui::OnTap(btnUse, this, &EatEnergy::OnclickUse);
    ravude::ui::OnTap(btnClose, this, &EatEnergy::OnclickClose);
    boxes_ = BoxHeroController::MakeList(heroList.Get());
    for (BoxHeroController* box : boxes_) {
        ravude::ui::SetActive(box->textEnergy.Get(), true);
        ravude::ui::SetActive(box->energyBar.Get(), true);
        if (engine::Button* b = box->BtnClick()) {
            // The id is copied into the listener, which runs long after this loop has ended.
            const int id = box->idHr;
            b->onClick.AddListener(this, [this, id] { OnclickHero(id); });
        }
    }
}

void EatEnergy::PreShow() {
    SetTextEnergyHero();
    SetTextTotalEnergy();
    SetSelected();
}

void EatEnergy::SetTextEnergyHero() {
    for (BoxHeroController* box : boxes_) {
        const pick_hero::EnergyView view = pick_hero::TextEnergyHero(box->idHr);
        ravude::ui::SetText(box->textEnergy.Get(), view.text);
        ravude::ui::SetBar(box->energyBar.Get(), view.fill);
    }
}

void EatEnergy::SetTextTotalEnergy() {
    ravude::ui::SetText(textEnergy.Get(), ravude::ui::Count(GameManager::Get().totalEnergy));
}

void EatEnergy::SetSelected() {
    for (BoxHeroController* box : boxes_) {
        // Boxes not chosen are reset to scale 1 as well, which shrinks the one chosen before.
        const bool chosen = box->idHr == idHr;
        ravude::ui::SetActive(box->selected.Get(), chosen);
        if (engine::GameObject* o = box->gameObject())
            o->transform()->SetLocalScale(chosen ? engine::Vector3{kSelectedScale, kSelectedScale, 1}
                                                 : engine::Vector3{1, 1, 1});
    }
}

void EatEnergy::OnclickHero(int idHero) {
    // A hero that cannot be fed leaves the earlier choice and its highlight as they were.
    if (!energy_feeding::Feedable(idHero)) return;
    idHr = idHero;
    SetSelected();
}

void EatEnergy::OnclickUse() {
    // Hero 0 is chosen at the start without passing the Feedable test in OnclickHero, so the
    // result of Feed decides here. Sound and redraw follow only a feed that took place, which
    // changes both the potion total and the hero's energy.
    if (energy_feeding::Feed(idHr) != energy_feeding::Fed::Fed) return;
    ravude::ui::PlayGroup("UISFX", "LevelUpExp");
    SetTextTotalEnergy();
    SetTextEnergyHero();
}

ENGINE_COMPONENT(EatEnergy);
ENGINE_METHOD(EatEnergy, OnclickUse);
ENGINE_METHOD(EatEnergy, OnclickClose);
