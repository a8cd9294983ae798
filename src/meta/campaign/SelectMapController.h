#pragma once
// SelectMapController: the campaign map (scene "SelectMap"): seven map buttons and the island in a
// vertical scroll list. It shows which maps the player has reached, reveals the map just reached,
// opens a tapped map's stage window and goes back to the main menu through the loading gate.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/campaign/ICampaignMapOwner.h"
#include "ui/tutorial/TutorialGuide.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class MapController;
class NotificeController;

class SelectMapController : public engine::Behaviour, public ICampaignMapOwner, public ITutorialScreen {
public:
    engine::Ref<engine::GameObject> pointParent, pointTut;
    std::vector<engine::Ref<engine::GameObject>> map;  // [7]
    engine::Ref<engine::GameObject> mapFreemanIsland;
    engine::Ref<engine::GameObject> WindowStage;  // the stage window template
    engine::Ref<engine::GameObject> btnBack, nameSoulDream;
    bool isHide = false;
    bool isClick = false;
    engine::Ref<engine::ScrollRect> scrollMap;
    std::vector<float> valueScroll = {0.04f, 0.18f, 0.34f, 0.48f, 0.67f, 0.8f, 1.0f};
    float valueScrollFreemanIsland = 0.58f;
    float timeOnMouse = 0;
    engine::Ref<engine::GameObject> window;  // the open stage window
    engine::Ref<engine::Text> textTickets, textBottles;

    void OnclickMap(int idM);
    void OnclickBack();
    void OnclickFreemanIsland();
    void OnclickPointStart();
    void ShowNotifice(int type);
    void OpenScroll() override;
    // The stage window closed: the map takes taps again, and a tutorial step that led into the window
    // leads there again.
    void CanClick() override;
    // The map's tutorial step (saved steps 1, 4, 5 and 6): map 0's button lifted above the hand overlay.
    void Tutorial1() override;
    void SetMapBack();
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    const ravude::ui::TutorialGuide& tutorialGuide() const { return tutorial_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    MapController* MapAt(int m) const;
    MapController* Island() const;
    void SetMap();
    void checkScroll();
    void checkScrollFreemanIsland();
    void SetTalentFake();
    void ShowNames(bool on);
    void LockScroll();

    engine::Ref<NotificeController> notice_;
    ravude::ui::TutorialGuide tutorial_;
};
