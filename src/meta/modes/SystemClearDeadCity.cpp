/*
 * Credits the day's materials through the dead_city rules and then lights only the board slots
 * that the credit returned.
 */
#include "meta/modes/SystemClearDeadCity.h"

#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/modes/DeadCityRules.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

void SystemClearDeadCity::Fields(engine::FieldVisitor& f) {
    SideModeResult::Fields(f);
    f("textNumberMaterial", textNumberMaterial);
    f("bonusMaterial", bonusMaterial);
    f("ImageMaterial", ImageMaterial);
}

void SystemClearDeadCity::Credit(const ModeOutcome& outcome) {
    GameManager& p = GameManager::Get();
    // The weekday is read once and used for both the day's data and the credit, so the two agree
    // even if midnight passes in between.
    const int weekday = dead_city::Today(services::Platform::Get().clock());
    const int difficulty = p.key_EasyHardHelllOtherMode;
    const dead_city::Day day = dead_city::DayOf(weekday);
    total = day.total;
    idmaterial = day.idmaterial;
    idDay = day.idDay;
    number = dead_city::Amount(difficulty, outcome.win);
    const std::vector<dead_city::Slot> slots = dead_city::Credit(p, weekday, difficulty, outcome.win);
    // Every slot is hidden first, since the loop below touches only the paid ones and would leave
    // the others as the template has them.
    for (size_t k = 0; k < bonusMaterial.size(); ++k) ravude::ui::SetActive(bonusMaterial[k].Get(), false);
    for (const dead_city::Slot& s : slots) {
        const auto k = static_cast<size_t>(s.slot);
        ravude::ui::SetActive(ravude::ui::At(bonusMaterial, k), true);
        ravude::ui::SetText(ravude::ui::At(textNumberMaterial, k), "x" + std::to_string(s.count));
        if (engine::Image* image = ravude::ui::At(ImageMaterial, k))
            image->SetSprite("ImageMaterial/Material" + std::to_string(s.code));
    }
}

ENGINE_COMPONENT(SystemClearDeadCity);
