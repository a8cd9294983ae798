#pragma once
// EndSeason: the season-end dialog ("_UI/Dialog/DialogEndRank"): the medal and stars the player ended
// the last season with (arena::SeasonEndMedal), closed by its own button. InfoMedal: the medal
// information panel ("SelectMap/InfoMedal"), whose content is its template's.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class EndSeason : public ravude::ui::Screen {
public:
    static constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;
    EndSeason()
        : Screen({.openSeconds = kOpenSeconds,
                  .openEase = engine::Ease::OutBack,
                  .closeSeconds = kCloseSeconds,
                  .closeEase = engine::Ease::InBack}) {}

    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::SkeletonGraphic> _skeletonMedal;  // the medal skeleton, in its looping idle
    engine::Ref<engine::Text> textIdle;
    std::vector<engine::Ref<engine::Image>> ImageStar;

    void SetRankEnd(int star);
    void CloseDialog() { Close(); }
    const std::string& Idle() const { return idle_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }

private:
    std::string idle_;
};

class InfoMedal : public ravude::ui::Screen {
public:
    InfoMedal() : Screen({.openSeconds = 0.25f, .openEase = engine::Ease::OutBack, .closeSeconds = 0.2f}) {}
    engine::Ref<engine::GameObject> Board;
    void OnclickBack() { Close(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
};
