/*
 * Turns a hero id or resource path into a skeleton on the given widget, with ShowHeroFigure
 * building the path and ShowFigure doing the work.
 */
#include "meta/ravudeui/HeroFigure.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/util/ResourcePath.h"

void ShowHeroFigure(engine::SkeletonGraphic* figure, int idHr, const std::string& skin) {
    // A negative id means no hero: the widget is hidden before a path is built from it.
    if (idHr < 0) {
        if (figure) figure->gameObject()->SetActive(false);
        return;
    }
    ShowFigure(figure, "SkeletonHero/" + std::to_string(idHr), skin);
}

void ShowFigure(engine::SkeletonGraphic* figure, const std::string& resourcePath, const std::string& skin) {
    if (!figure) return;
    engine::SkeletonAnimation* animation = figure->animation();
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(resourcePath);
    engine::Resources& resources = engine::Engine::Current().resources();
    // The existence test needs the file extension, while Load takes the path without it.
    engine::SkeletonData* data =
        resources.Exists(path + ".json") ? resources.Load<engine::SkeletonData>(path) : nullptr;
    figure->gameObject()->SetActive(data && animation);
    if (!data || !animation) return;
    // Skin first, then data, then "idle", which is looked up in the skeleton just set.
    animation->SetInitialSkin(skin);
    animation->SetSkeletonData(data, true);
    figure->SetAnimation("idle", true);
}
