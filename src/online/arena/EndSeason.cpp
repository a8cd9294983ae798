/*
 * Shows the medal a season ended with and registers the two arena dialogs with the engine.
 * SetRankEnd takes its look from the arena rules and passes it to the label, the skeleton and the
 * stars.
 */
#include "online/arena/EndSeason.h"

#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/arena/ArenaRules.h"
#include "online/arena/MedalSkeleton.h"
#include "ui/kit/ScreenParts.h"

void EndSeason::SetRankEnd(int star) {
    const arena::SeasonEndLook look = arena::SeasonEndMedal(star);
    idle_ = look.idle;
    ravude::ui::SetText(textIdle.Get(), look.idle);
    PlayMedal(_skeletonMedal.Get(), look.idle, true);
    // Stars below look.lit take the medal's colour and the rest picture 3, the unlit one. With
    // colour 1 and two lit, the row reads 1, 1, 3, 3, 3.
    for (size_t k = 0; k < ImageStar.size(); ++k)
        if (engine::Image* s = ImageStar[k].Get())
            s->SetSprite("StarRank/" + std::to_string(static_cast<int>(k) < look.lit ? look.colour : 3));
}

void EndSeason::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("_skeletonMedal", _skeletonMedal);
    f("textIdle", textIdle);
    f("ImageStar", ImageStar);
}

void InfoMedal::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
}

ENGINE_COMPONENT(EndSeason);
ENGINE_METHOD(EndSeason, CloseDialog);
ENGINE_COMPONENT(InfoMedal);
ENGINE_METHOD(InfoMedal, OnclickBack);
