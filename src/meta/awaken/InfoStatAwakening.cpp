/*
 * Fills the two-column stat panel for one hero: it rebuilds the preview, switches the after side
 * on or off, then writes stars, names and values. The preview is kept in a member that each call
 * overwrites.
 */
#include "meta/awaken/InfoStatAwakening.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "ui/kit/ScreenParts.h"

void InfoStatAwakening::Fields(engine::FieldVisitor& f) {
    f("allArrow", allArrow);
    f("after", after);
    f("starsBefore", starsBefore);
    f("starsAfter", starsAfter);
    f("NameHeroBefore", NameHeroBefore);
    f("NameHeroAfter", NameHeroAfter);
    f("allText", allText);
}

void InfoStatAwakening::SetBeforeAfter(int idHr) {
    shown = awaken::Make(DataController::Get(), idHr);
    ravude::ui::SetActive(allArrow.Get(), !shown.full);
    ravude::ui::SetActive(after.Get(), !shown.full);
    // Name keys count from 1 while hero ids count from 0, so hero 0 reads Hero_name1.
    const std::string name = ravude::ui::Localized("HeroDescription/Hero_name" + std::to_string(idHr + 1));
    auto stars = [](const std::vector<engine::Ref<engine::GameObject>>& list, int quality) {
        // The comparison includes the index equal to the quality: quality 0 lights one star,
        // quality 2 the first three.
        for (size_t i = 0; i < list.size(); ++i)
            ravude::ui::SetActive(list[i].Get(), static_cast<int>(i) <= quality);
    };
    stars(starsBefore, shown.now.quality);
    ravude::ui::SetText(NameHeroBefore.Get(), awaken::NameText(name, shown.now.step));
    if (!shown.full) {
        stars(starsAfter, shown.after.quality);
        ravude::ui::SetText(NameHeroAfter.Get(), awaken::NameText(name, shown.after.step));
    }
    const auto texts = awaken::Texts(shown);
    for (size_t i = 0; i < texts.size(); ++i) ravude::ui::SetText(ravude::ui::At(allText, i), texts[i]);
}

ENGINE_COMPONENT(InfoStatAwakening);
