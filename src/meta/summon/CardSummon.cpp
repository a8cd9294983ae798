/*
 * Draws one summon card from plain numbers; SetCard paints the hero and SetBonus the line beneath,
 * and either may be called first.
 */
#include "meta/summon/CardSummon.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/HeroBalanceTables.h"
#include "ui/kit/ScreenParts.h"

void CardSummon::Fields(engine::FieldVisitor& f) {
    f("stars", stars);
    f("ImageHero", ImageHero);
    f("Medal", Medal);
    f("spriteMedal", spriteMedal);
    f("textNameHero", textNameHero);
    f("textBonus", textBonus);
}

void CardSummon::SetCard(int q, int h) {
    // Star i lights from quality i upwards: q 0 lights one star, q 2 three, and a negative q none.
    for (size_t i = 0; i < stars.size(); ++i) ravude::ui::SetActive(stars[i].Get(), q >= static_cast<int>(i));
    if (engine::Image* image = ImageHero.Get()) image->SetSprite("ImageAvatar/ava" + std::to_string(h));
    const auto& names = HeroBalanceTables::nameAllheroes;
    const size_t at = static_cast<size_t>(h);
    const auto& elements = HeroBalanceTables::idMedalRavude;
    if (engine::Image* medal = Medal.Get()) {
        // An unknown hero gets spriteMedal.size() as its element, which fails the range test below
        // and hides the medal; an element without a picture ends the same way. Testing h >= 0
        // matters because -1 becomes a huge size_t.
        const size_t element =
            h >= 0 && at < elements.size() ? static_cast<size_t>(elements[at]) : spriteMedal.size();
        ravude::ui::SetActive(medal, element < spriteMedal.size());
        if (element < spriteMedal.size()) medal->SetSprite(spriteMedal[element]);
    }
    ravude::ui::SetText(textNameHero.Get(), h >= 0 && at < names.size() ? names[at] : "");
}

void CardSummon::SetBonus(bool newHero, int souls) {
    if (engine::Text* t = textBonus.Get()) {
        if (newHero)
            t->SetKey("UIText/txt_summon_newHero");
        else
            t->SetText("x " + std::to_string(souls));
    }
}

ENGINE_COMPONENT(CardSummon);
