/*
 * Draws the weekday preview on top of the shared lobby, which runs the opening, the difficulty
 * buttons and the start. PreShowMode sets today's weekday first; the base then selects difficulty
 * 0, and that choice comes back through DifficultyChanged to make the first drawing. Later weekday
 * taps and difficulty changes redraw through SetBonusFollowDay, from the weekday held here and the
 * difficulty held in the profile.
 */
#include "meta/modes/DeadCityController.h"

#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/modes/DeadCityRules.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/DialogInfoMaterial.h"

namespace {
// The weekday (0 Sunday ... 6 Saturday) of a weekday button (0 Monday ... 6 Sunday).
int DayOfButton(int button) {
    // Buttons count from Monday and the rules from Sunday: button 2 (Wednesday) gives 3, and
    // button 6 wraps to 0.
    return button == 6 ? 0 : button + 1;
}
}  // namespace

void DeadCityController::Fields(engine::FieldVisitor& f) {
    SideModeLobby::Fields(f);
    f("imageBgDay", imageBgDay);
    f("markDay", markDay);
    f("bonusMaterial", bonusMaterial);
    f("imageMaterial", imageMaterial);
    f("_textNumberMaterial", _textNumberMaterial);
}

void DeadCityController::PreShowMode() {
    dayofWeek = dead_city::Today(services::Platform::Get().clock());
    for (size_t i = 0; i < imageBgDay.size(); ++i)
        if (engine::Button* b = imageBgDay[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnAllDay(DayOfButton(static_cast<int>(i))); });
}

void DeadCityController::SetBonusFollowDay(int day) {
    const int difficulty = GameManager::Get().key_EasyHardHelllOtherMode;
    const dead_city::Day row = dead_city::DayOf(day);
    total = row.total;
    idmaterial = row.idmaterial;
    idDay = row.idDay;
    // The preview asks for the win amount, so Hard shows x7 and never the single piece of a
    // defeat.
    number = dead_city::Amount(difficulty, true);
    // Pictures are set on hidden slots too, because the difficulty alone decides them.
    for (size_t k = 0; k < imageMaterial.size(); ++k)
        if (engine::Image* image = imageMaterial[k].Get())
            image->SetSprite("ImageMaterial/Material" +
                             std::to_string(dead_city::MaterialCode(difficulty, static_cast<int>(k))));
    for (size_t i = 0; i < markDay.size(); ++i)
        ravude::ui::SetActive(markDay[i].Get(), static_cast<int>(i) == idDay);
    for (size_t k = 0; k < bonusMaterial.size(); ++k) {
        // A total of 3 overrides idmaterial, which is 0 on Sunday and would otherwise leave slot 0
        // alone. Thursday (4) gives total 1, idmaterial 0 and idDay 3: only the first slot shows.
        const bool shown = total == 3 || static_cast<int>(k) == idmaterial;
        ravude::ui::SetActive(bonusMaterial[k].Get(), shown);
        if (shown) ravude::ui::SetText(ravude::ui::At(_textNumberMaterial, k), "x" + std::to_string(number));
    }
}

void DeadCityController::OnclickBtnAllDay(int day) {
    dayofWeek = day;
    SetBonusFollowDay(day);
}

void DeadCityController::OnclickInfo(int id) {
    const int difficulty = GameManager::Get().key_EasyHardHelllOtherMode;
    // Normal and Hard share their codes, so both pass 0: slot 1 opens 101, or 104 on Hell.
    DialogInfoMaterial::Open(gameObject(), dead_city::MaterialCode(difficulty == 2 ? 2 : 0, id));
}

void DeadCityController::NoKey() {
    ShowNumberedNotice(kNoKeyNotice, true);
}

void DeadCityController::DifficultyRefused(int id) {
    ShowNumberedNotice(id == 1 ? kHardNotice : kHellNotice, false);
}

void DeadCityController::ShowInfoMode() {
    GameManager::ShowInfoMode(ravude::ui::Localized("UIText/txt_AUI_DeadCity"),
                              ravude::ui::Localized("DailyDungeon/Des_DeadCakeCity"), Anchor());
}

ENGINE_COMPONENT(DeadCityController);
ENGINE_METHOD(DeadCityController, OnclickInfo);
