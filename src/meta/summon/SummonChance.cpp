/*
 * Fills the chance table each time the screen is about to show. PreShow asks the summon rules for
 * a table built from the current profile, then writes a name and three percentages for each row in
 * it. The widgets come in through Fields, and the one tap wired in Awake closes the screen.
 */
#include "meta/summon/SummonChance.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/profile/HeroBalanceTables.h"
#include "meta/summon/SummonRules.h"
#include "ui/kit/ScreenParts.h"

SummonChance::SummonChance()
    : Screen({.openFrom = 0.3f, .openSeconds = 0.5f, .closeTo = 0.3f, .closeSeconds = 0.25f}) {}

void SummonChance::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("rows", rows);
    f("_textNameHero", _textNameHero);
    f("_textpercentNormal", _textpercentNormal);
    f("_textpercentRare", _textpercentRare);
    f("_textpercentMythical", _textpercentMythical);
}

void SummonChance::Awake() {
    ravude::ui::OnTap(btnClose, this, &SummonChance::OnclickBack);
}

void SummonChance::PreShow() {
    const summon::ChanceTable table = summon::Chances(GameManager::Get());
    for (const summon::ChanceRow& row : table.rows) {
        // The hero id is the index into the row objects and all four text lists, so those lists
        // must keep the same hero order. A negative id turns into a huge index here and fails the
        // name check below.
        const size_t h = static_cast<size_t>(row.hero);
        ravude::ui::SetActive(ravude::ui::At(rows, h), row.shown);
        if (h < HeroBalanceTables::nameAllheroes.size())
            ravude::ui::SetText(ravude::ui::At(_textNameHero, h), HeroBalanceTables::nameAllheroes[h]);
        ravude::ui::SetText(ravude::ui::At(_textpercentNormal, h),
                            summon::PercentText(row.weight[0], table.total));
        ravude::ui::SetText(ravude::ui::At(_textpercentRare, h),
                            summon::PercentText(row.weight[1], table.total));
        ravude::ui::SetText(ravude::ui::At(_textpercentMythical, h),
                            summon::PercentText(row.weight[2], table.total));
    }
}

ENGINE_COMPONENT(SummonChance);
