/*
 * Draws the tower lobby for the profile's current floor and handles the Start button. The floor is
 * read once per showing and decides the background, gate, numbers, enemies, clouds, rule and
 * rewards. Start is judged by the tower rules, which are told through numberStart whether the team
 * picker was already slid in.
 */
#include "meta/modes/ArshaTower.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/modes/SetBonusArshaTower.h"
#include "meta/modes/TowerRules.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr float kPickerIn = -290, kPickerOut = -1600, kPickerSeconds = 0.5f;
}

void ArshaTower::Fields(engine::FieldVisitor& f) {
    SideModeLobby::Fields(f);
    f("_allCloud", _allCloud);
    f("bg1", bg1);
    f("bg2", bg2);
    f("Gate", Gate);
    f("EffOpenGate", EffOpenGate);
    f("_textStage", _textStage);
    f("_textFloorNow", _textFloorNow);
    f("_textRuleFloor", _textRuleFloor);
    f("skeletonElite", skeletonElite);
    f("_setBonus", _setBonus);
    f("pickerPanel", pickerPanel);
    f("btnClosePicker", btnClosePicker);
}

void ArshaTower::PreShowMode() {
    GameManager& p = GameManager::Get();
    // The adjusted floor is written back to the profile, so the rules called later work with the
    // same floor as the one drawn.
    p.key_floorsTower = tower::ShownFloor(p.key_floorsTower);
    floor_ = p.key_floorsTower;
    // A new visit begins with the picker outside at x -1600, to match a numberStart of 0; the
    // panel keeps its height.
    numberStart = 0;
    ravude::ui::OnTap(btnClosePicker, this, &ArshaTower::OnclickClosePickHero);
    if (engine::RectTransform* panel = pickerPanel.Get()) {
        const engine::Vector2 at = panel->anchoredPosition();
        panel->SetAnchoredPosition({kPickerOut, at.y});
    }

    // The two backgrounds alternate: floor 3 shows bg1, floor 4 shows bg2.
    const bool odd = floor_ % 2 == 1;
    ravude::ui::SetActive(bg1.Get(), odd);
    ravude::ui::SetActive(bg2.Get(), !odd);
    const bool complete = floor_ >= tower::kComplete;
    ravude::ui::SetActive(Gate.Get(), complete);
    ravude::ui::SetActive(EffOpenGate.Get(), !complete);

    for (size_t i = 0; i < _textStage.size(); ++i) {
        const int number = tower::FloorNumber(static_cast<int>(i), floor_);
        // A number of zero or less marks a place with no floor to name, which gets the "soon"
        // text.
        if (number > 0)
            ravude::ui::SetText(_textStage[i].Get(), std::to_string(number));
        else
            ravude::ui::SetKey(_textStage[i].Get(), kSoonKey);
    }
    const tower::Elites elites = tower::ElitesOf(floor_);
    for (size_t i = 0; i < skeletonElite.size() && i < elites.ids.size(); ++i) {
        engine::Image* image = skeletonElite[i].Get();
        if (!image) continue;
        // A negative id hides the picture; an id of 7 loads "EnemySkeleton/7".
        const int id = elites.ids[i];
        ravude::ui::SetActive(image, id >= 0);
        if (id >= 0) image->SetSprite("EnemySkeleton/" + std::to_string(id));
    }
    // Clouds cover the pictures from elites.shown on: with 1 shown, picture 0 is clear while 1 and
    // 2 stay covered.
    for (size_t i = 0; i < _allCloud.size(); ++i)
        ravude::ui::SetActive(_allCloud[i].Get(), static_cast<int>(i) >= elites.shown);

    ravude::ui::SetText(_textFloorNow.Get(),
                        ravude::ui::Localized("UIText/txt_AUI_Floor") + " " + std::to_string(floor_));
    ravude::ui::SetKey(_textRuleFloor.Get(), tower::RuleKey(floor_));
    // The rewards are indexed from zero, so floor 1 asks for entry 0.
    if (SetBonusArshaTower* bonus = _setBonus.Get()) bonus->SetBonus(floor_ - 1);
}

// Returns true on every path, including those where no fight starts.
bool ArshaTower::PreStart() {
    switch (tower::Start(GameManager::Get(), numberStart)) {
        case tower::StartCheck::Complete:
            return true;
        case tower::StartCheck::BagFull:
            ShowTextNotice(kFullBagText, 0);
            return true;
        case tower::StartCheck::ShowPicker:
            ClickStartFirstTime();
            return true;
        case tower::StartCheck::FillTeam:
            FillTeam();
            return true;
        case tower::StartCheck::Go:
            GoLoading();
            return true;
    }
    return true;
}

void ArshaTower::ClickStartFirstTime() {
    numberStart = 1;
    SlidePicker(true);
}

// Closing the picker takes back the first Start, so the next one is judged as the first of the
// visit again.
void ArshaTower::OnclickClosePickHero() {
    numberStart = 0;
    SlidePicker(false);
}

// Slides from wherever the panel is now, so a tap during a slide turns it around without a jump.
// OutBack runs slightly past the end and settles back.
void ArshaTower::SlidePicker(bool in) {
    engine::RectTransform* panel = pickerPanel.Get();
    if (!panel) return;
    ravude::ui::SlideBoardX(panel, panel->anchoredPosition().x, in ? kPickerIn : kPickerOut, kPickerSeconds,
                            engine::Ease::OutBack, nullptr);
}

ENGINE_COMPONENT(ArshaTower);
ENGINE_METHOD(ArshaTower, ClickStartFirstTime);
