#pragma once
// ShowHeroFigure: puts hero idHr's menu skeleton ("SkeletonHero/<id>") on a canvas skeleton widget, in
// the named skin, playing "idle" in a loop; the widget hides when the hero has no skeleton.
#include <string>

namespace engine {
class SkeletonGraphic;
}

void ShowHeroFigure(engine::SkeletonGraphic* figure, int idHr, const std::string& skin);
// The same for any menu skeleton by its resource path (a pet's "PetSkeleton/<id>"); skin may be empty.
void ShowFigure(engine::SkeletonGraphic* figure, const std::string& resourcePath, const std::string& skin);
