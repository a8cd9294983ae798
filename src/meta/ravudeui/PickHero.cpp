#include "meta/ravudeui/PickHero.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/PickHero.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravudeui/BoxHeroController.h"
#include "meta/ravudeui/ScreenParts.h"

namespace {
constexpr int kSlots = 3;
std::string Slot(int k) {
    return "Slots/Slot" + std::to_string(k + 1);
}
}  // namespace

void PickHero::Fields(engine::FieldVisitor& f) {
    f("typeBoard", typeBoard);
}

bool PickHero::Owned(int idHero) const {
    const auto& levels = GameManager::Get().levelHero;
    return idHero >= 0 && static_cast<size_t>(idHero) < levels.size() &&
           levels[static_cast<size_t>(idHero)] >= 1;
}

std::vector<int>& PickHero::Team() {
    if (typeBoard == kDefenceBoard) return ravudeDefArena;
    auto& team = GameManager::Get().ravudeBattle;
    if (team.size() < 4) team.resize(4, -1);
    return team;
}

void PickHero::Start() {
    const bool third = pick_hero::UnlockThirdSlot();
    ravude_ui::SetActive(ravude_ui::Child(gameObject(), Slot(2) + "/Lock3"), !third);
    ravude_ui::SetActive(ravude_ui::Child(gameObject(), Slot(2) + "/Pick3"), third);

    const bool energy = typeBoard == kEnergyBoard;
    for (BoxHeroController* box : BoxHeroController::MakeList(ravude_ui::Child(gameObject(), "Boxes/Grid"))) {
        const int id = box->idHr;
        for (const char* unused : {"RedDot", "Selected"})
            ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), unused), false);
        ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), "Energy"), energy);
        ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), "EnergyBar"), energy);
        if (auto* b = box->BtnClick())
            b->onClick.AddListener(this, [this, id] {
                typeBoard == kDefenceBoard ? OnclickHeroDefensive(id) : OnclickHero(id);
            });
        boxHero_.push_back(box);
    }

    if (typeBoard == kDefenceBoard) {
        const auto& stored = GameManager::Get().ravudeDefArena;
        for (size_t k = 0; k < ravudeDefArena.size(); ++k)
            ravudeDefArena[k] = k < stored.size() ? stored[k] : -1;
        if (auto* confirm = ravude_ui::Part<engine::Button>(gameObject(), "BtnConfirm"))
            confirm->onClick.AddListener(this, &PickHero::OnclickConfirm);
    } else {
        ravude_ui::SetActive(ravude_ui::Child(gameObject(), "BtnConfirm"), false);
    }
    SetAnimAndPosAnim();
    SetPowerTeam();
}

void PickHero::OnclickHero(int idHero) {
    // An unowned hero's box is not clickable; a tap that arrives anyway (or from a lobby's start button
    // with an unowned hero 0) changes nothing.
    if (typeBoard == kDefenceBoard || !Owned(idHero)) return;
    if (onTap) onTap();
    const int slots = std::max(GameManager::Get().maxHeroBattle, 1);
    if (pick_hero::OnclickHero(Team(), idHero, slots) != pick_hero::Tap::Removed)
        ravude_ui::PlayEvent(pick_hero::VoiceEvent(idHero));
    SetAnimAndPosAnim();
    SetPowerTeam();
}

void PickHero::OnclickHeroDefensive(int idHero) {
    if (typeBoard != kDefenceBoard || !Owned(idHero)) return;
    if (pick_hero::OnclickHero(ravudeDefArena, idHero, std::max(GameManager::Get().maxHeroBattle, 1)) !=
        pick_hero::Tap::Removed)
        ravude_ui::PlayEvent(pick_hero::VoiceEvent(idHero));
    GameManager::Get().ravudeDefArena = ravudeDefArena;
    SetAnimAndPosAnim();
    SetPowerTeam();
}

void PickHero::OnclickConfirm() {
    if (typeBoard != kDefenceBoard) return;
    if (pick_hero::CountMembers(ravudeDefArena) == 0) return OnclickHeroDefensive(0);
    if (onConfirm) onConfirm(ravudeDefArena);
    engine::Destroy(gameObject());
}

void PickHero::SetAnimAndPosAnim() {
    pick_hero::CheckLeader(Team());
    SetPosAnim();
    SetIconPicked();
    SetTextEnergyHero();
}

void PickHero::SetPosAnim() {
    DrawSlots(true);
}

void PickHero::SetSkeletonStart() {
    DrawSlots(false);
}

void PickHero::DrawSlots(bool showFilled) {
    const auto& team = Team();
    for (int k = 0; k < kSlots; ++k) {
        const int id = team[static_cast<size_t>(k)];
        engine::GameObject* view = ravude_ui::Child(gameObject(), Slot(k) + "/View");
        if (!view) continue;
        if (id == -1 || showFilled) ravude_ui::SetActive(view, id != -1);
        // The hint sits under the hero's card and runs past its edges: only an open, empty slot shows it.
        const bool locked = k == 2 && !pick_hero::UnlockThirdSlot();
        ravude_ui::SetActive(ravude_ui::Child(gameObject(), Slot(k) + "/Empty"),
                             !view->activeSelf() && !locked);
        if (id == -1 || !view->activeSelf()) continue;
        if (auto* figure = ravude_ui::Part<engine::Image>(view, "Figure"))
            figure->SetSprite("IconHero/iconHero-" + std::to_string(id));
        ravude_ui::SetKey(ravude_ui::Part<engine::Text>(view, "Name"),
                          "HeroDescription/Hero_name" + std::to_string(id + 1));
        auto info = DataController::Get().GetHeroByID(id);
        const int quality = info ? info->quality : 0;
        for (int i = 0; i < 5; ++i)
            ravude_ui::SetActive(ravude_ui::Child(view, "Stars/Star" + std::to_string(i + 1)),
                                 i < quality + 1);
    }
}

void PickHero::SetIconPicked() {
    const auto& team = Team();
    for (auto& box : boxHero_) {
        if (!box) continue;
        const bool picked =
            std::find(team.begin(), team.begin() + kSlots, box->idHr) != team.begin() + kSlots;
        ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), "Picked"), picked);
    }
}

void PickHero::SetTextEnergyHero() {
    if (typeBoard != kEnergyBoard) return;
    for (auto& box : boxHero_) {
        if (!box) continue;
        const pick_hero::EnergyView view = pick_hero::TextEnergyHero(box->idHr);
        ravude_ui::SetText(ravude_ui::Part<engine::Text>(box->gameObject(), "Energy"), view.text);
        ravude_ui::SetBar(ravude_ui::Child(box->gameObject(), "EnergyBar"), view.fill);
    }
}

void PickHero::SetPowerTeam() {
    SetDataRavude calc;
    ShowPower(typeBoard == kDefenceBoard ? calc.TeamPower(ravudeDefArena) : pick_hero::SetPowerTeam(calc));
}

void PickHero::ShowPower(int power) {
    ravude_ui::SetText(ravude_ui::Part<engine::Text>(gameObject(), "Power/Value"), std::to_string(power));
}

void PickHero::SetBoxHeroAgain() {
    for (auto& box : boxHero_)
        if (box) box->SetBoxHero();
}

ENGINE_COMPONENT(PickHero);
ENGINE_METHOD(PickHero, OnclickHero);
ENGINE_METHOD(PickHero, OnclickHeroDefensive);
ENGINE_METHOD(PickHero, OnclickConfirm);
ENGINE_METHOD(PickHero, SetAnimAndPosAnim);
ENGINE_METHOD(PickHero, SetSkeletonStart);
ENGINE_METHOD(PickHero, SetPowerTeam);
ENGINE_METHOD(PickHero, SetBoxHeroAgain);
ENGINE_METHOD(PickHero, SetTextEnergyHero);
