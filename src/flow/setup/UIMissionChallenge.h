#pragma once
// UIMissionChallenge: the campaign battle's scroll panel of the three stage missions. Opening it dims the
// battle, slides the two scrolls in (on unscaled time: the game is paused while it is open) and fills each
// slot's progress text and tick from its owner (the campaign controller); closing slides them out and hides
// the panel. The mission button that opens and closes it is given back its clicks when a slide ends.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "flow/setup/IStageMissionOwner.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIMissionChallenge : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bgBlack;
    engine::Ref<engine::RectTransform> BgMission, BgChallenge;
    std::vector<engine::Ref<engine::Image>> ImageTick;           // 3
    std::vector<engine::Ref<engine::Text>> textProgressMission;  // 3
    engine::Ref<IStageMissionOwner> _UIGamePlay;
    std::vector<std::string> SpriteTick;         // 0 done, 1 not done
    engine::Ref<engine::GameObject> btnMission;  // made clickable again when a slide ends

    static constexpr float kOpenMissionX = -950, kOpenChallengeX = -750, kClosedX = -2500;

    // The progress text of a slot of that kind with progress P out of C: red or green by the kind's rule,
    // empty for the kinds that show no progress.
    static std::string ProgressText(int kind, int progress, int condition);

    void OpenUI();
    void CloseUI();
    void OpenBox();
    void HideObject();
    void SetTickAndProgress();
    void SetProgress(int slot);

    void Fields(engine::FieldVisitor& f) override;

private:
    void Slide(engine::RectTransform* panel, float x, float seconds, bool last, bool opening);
};
