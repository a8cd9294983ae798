/*
 * Builds the hero boxes and slot views of the team board and turns each tap into a change of the
 * team. Start wires every box once; a tap runs OnclickHeroDefensive on the defence board and
 * OnclickHero on the others, the pick_hero rules edit the team in place, and the handler then
 * redraws slots, marks, energy and power. Team() decides which list the drawing reads: the
 * profile's own for attack boards, the local copy for defence. The drawing relies on at least
 * kSlots entries there, with -1 for an empty slot.
 */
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
#include "ui/kit/ScreenParts.h"

namespace {
constexpr int kSlots = 3;
constexpr size_t kStarsPerSlot = 5;

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// The strings are the names a template binds by, so renaming one cuts its widget off. The
// callbacks, the box list and the defence copy are not stored.
void PickHero::Fields(engine::FieldVisitor& f) {
    f("typeBoard", typeBoard);
    f("slotViews", slotViews);
    f("slotEmpty", slotEmpty);
    f("slotFigures", slotFigures);
    f("slotNames", slotNames);
    f("slotStars", slotStars);
    f("lock3", lock3);
    f("pick3", pick3);
    f("boxGrid", boxGrid);
    f("btnConfirm", btnConfirm);
    f("textPower", textPower);
}

bool PickHero::Owned(int idHero) const {
    const auto& levels = GameManager::Get().levelHero;
    // The sign is tested before the cast, since -1 would turn into a huge index. A hero counts as
    // owned from level 1.
    return idHero >= 0 && static_cast<size_t>(idHero) < levels.size() &&
           levels[static_cast<size_t>(idHero)] >= 1;
}

std::vector<int>& PickHero::Team() {
    if (typeBoard == kDefenceBoard) return ravudeDefArena;
    auto& team = GameManager::Get().ravudeBattle;
    // A short profile list is padded with -1 so that the first three slots can be read without a
    // check: {5} becomes {5, -1, -1, -1}.
    if (team.size() < 4) team.resize(4, -1);
    return team;
}

void PickHero::Start() {
    const bool third = pick_hero::UnlockThirdSlot();
    ravude::ui::SetActive(lock3.Get(), !third);
    ravude::ui::SetActive(pick3.Get(), third);

    const bool energy = typeBoard == kEnergyBoard;
    for (BoxHeroController* box : BoxHeroController::MakeList(boxGrid.Get())) {
        const int id = box->idHr;
        ravude::ui::SetActive(box->redDot.Get(), false);
        ravude::ui::SetActive(box->selected.Get(), false);
        if (engine::Text* t = box->textEnergy.Get()) ravude::ui::SetActive(t->gameObject(), energy);
        ravude::ui::SetActive(box->energyBar.Get(), energy);
        if (auto* b = box->BtnClick())
            b->onClick.AddListener(this, [this, id] {
                typeBoard == kDefenceBoard ? OnclickHeroDefensive(id) : OnclickHero(id);
            });
        boxHero_.push_back(box);
    }

    if (typeBoard == kDefenceBoard) {
        const auto& stored = GameManager::Get().ravudeDefArena;
        // A stored team shorter than the copy leaves the rest empty: {4} gives {4, -1, -1}.
        for (size_t k = 0; k < ravudeDefArena.size(); ++k)
            ravudeDefArena[k] = k < stored.size() ? stored[k] : -1;
        if (engine::Button* confirm = btnConfirm.Get())
            confirm->onClick.AddListener(this, &PickHero::OnclickConfirm);
    } else if (engine::Button* confirm = btnConfirm.Get()) {
        // The other boards edit the profile's team on each tap, so there is nothing to confirm.
        confirm->gameObject()->SetActive(false);
    }
    // Drawn last, because the marks and energy texts go through the boxes collected above.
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
        ravude::ui::PlayEvent(pick_hero::VoiceEvent(idHero));
    SetAnimAndPosAnim();
    SetPowerTeam();
}

void PickHero::OnclickHeroDefensive(int idHero) {
    if (typeBoard != kDefenceBoard || !Owned(idHero)) return;
    if (pick_hero::OnclickHero(ravudeDefArena, idHero, std::max(GameManager::Get().maxHeroBattle, 1)) !=
        pick_hero::Tap::Removed)
        ravude::ui::PlayEvent(pick_hero::VoiceEvent(idHero));
    GameManager::Get().ravudeDefArena = ravudeDefArena;
    SetAnimAndPosAnim();
    SetPowerTeam();
}

void PickHero::OnclickConfirm() {
    if (typeBoard != kDefenceBoard) return;
    // An empty team is not handed over: the tap tries to pick hero 0 instead, and the board stays
    // open for another confirm.
    if (pick_hero::CountMembers(ravudeDefArena) == 0) return OnclickHeroDefensive(0);
    // The receiver gets a reference into this board, which is destroyed next, so it must copy the
    // team to keep it.
    if (onConfirm) onConfirm(ravudeDefArena);
    engine::Destroy(gameObject());
}

void PickHero::SetAnimAndPosAnim() {
    // The rules settle the team's order first; the draws after it read the result.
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
        const size_t slot = static_cast<size_t>(k);
        engine::GameObject* view = At(slotViews, slot);
        if (!view) continue;
        // With showFilled false, a filled slot's hidden view stays hidden, and the check further
        // down then leaves its content alone.
        if (id == -1 || showFilled) ravude::ui::SetActive(view, id != -1);
        // The hint sits under the hero's card and runs past its edges: only an open, empty slot shows it.
        const bool locked = k == 2 && !pick_hero::UnlockThirdSlot();
        ravude::ui::SetActive(At(slotEmpty, slot), !view->activeSelf() && !locked);
        if (id == -1 || !view->activeSelf()) continue;
        if (engine::Image* figure = At(slotFigures, slot))
            figure->SetSprite("IconHero/iconHero-" + std::to_string(id));
        ravude::ui::SetKey(At(slotNames, slot), "HeroDescription/Hero_name" + std::to_string(id + 1));
        auto info = DataController::Get().GetHeroByID(id);
        const int quality = info ? info->quality : 0;
        // Stars lie in one flat list, five per slot: slot 1, star 2 is entry 7. Quality 2 lights
        // three stars, and a hero without data lights one.
        for (size_t i = 0; i < kStarsPerSlot; ++i)
            ravude::ui::SetActive(At(slotStars, slot * kStarsPerSlot + i), static_cast<int>(i) < quality + 1);
    }
}

void PickHero::SetIconPicked() {
    const auto& team = Team();
    for (auto& box : boxHero_) {
        if (!box) continue;
        // Only the first three entries count, though the attack list holds at least four.
        const bool picked =
            std::find(team.begin(), team.begin() + kSlots, box->idHr) != team.begin() + kSlots;
        ravude::ui::SetActive(box->picked.Get(), picked);
    }
}

void PickHero::SetTextEnergyHero() {
    if (typeBoard != kEnergyBoard) return;
    for (auto& box : boxHero_) {
        if (!box) continue;
        const pick_hero::EnergyView view = pick_hero::TextEnergyHero(box->idHr);
        ravude::ui::SetText(box->textEnergy.Get(), view.text);
        ravude::ui::SetBar(box->energyBar.Get(), view.fill);
    }
}

void PickHero::SetPowerTeam() {
    SetDataRavude calc;
    ShowPower(typeBoard == kDefenceBoard ? calc.TeamPower(ravudeDefArena) : pick_hero::SetPowerTeam(calc));
}

void PickHero::ShowPower(int power) {
    ravude::ui::SetText(textPower.Get(), std::to_string(power));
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
