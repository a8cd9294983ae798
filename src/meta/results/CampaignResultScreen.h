#pragma once
// CampaignResultScreen: what the campaign win and defeat screens share: the hand-over from the battle, the
// banner and the board's entry, the list of the battle's drops, the mission routine, the time count-up and
// the Menu, Replay and Map buttons. Each screen adds its own opening steps and what follows the count-up.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/results/ICampaignResult.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class StageInfo;
class NotificeController;
class TextMissionGamePlay;

class CampaignResultScreen : public engine::Behaviour, public ICampaignResult {
public:
    // The numbered notice of a team hero short of energy.
    static constexpr int kNoticeNotEnoughEnergy = 18;
    static constexpr const char* kDoorTransition = "SelectMap/LoadingFlash";

    int curStage = 0;
    engine::Ref<ICampaignResultOwner> _UIGamePlay;
    std::shared_ptr<StageInfo> _stageInfo;
    std::array<int, 3> isCompleteMission{};

    engine::Ref<engine::GameObject> Board, banner, starBanner;
    engine::Ref<engine::Transform> pointParentItem;
    engine::Ref<TextMissionGamePlay> textMission;
    engine::Ref<engine::Text> textTimeDuration, textCoin;
    std::vector<engine::Ref<engine::Image>> checkMission;  // [3]
    std::vector<std::string> imgMission;                   // [0] not completed, [1] completed
    std::string ItemDropShow, MaterialDropShow;            // cell templates
    int _time = 0;

    void SetUp(int stage, ICampaignResultOwner* battle, std::shared_ptr<StageInfo> stageInfo,
               const std::array<int, 3>& missions) override;

    // The onward buttons.
    void OnclickMenu();
    void OnclickReplay();
    void OnclickSelectMap();

    // Minutes and seconds of a count: "05:07", "12:30".
    static std::string TimeText(int seconds);
    // The distinct ids of a list in order of first appearance, each with its number of occurrences.
    static std::vector<std::pair<int, int>> checkNumberInList(const std::vector<int>& ids);
    // Whole seconds the battle took (its time limit minus what was left), 0 without a battle.
    int ElapsedSeconds() const;
    // True once a button has left the scene (a second tap does nothing).
    bool Leaving() const { return leaving_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    // The item cells of the battle's drops, then a cell per distinct material with its count.
    void ShowItemDrop();
    // The banner drops in and its completion is reported to AnimComplete.
    void PlayBanner(float dropSeconds, float completeAfter);
    virtual void AnimComplete() = 0;
    // Moves the banner out and the board in; AfterMoveY when it is in.
    void ShowBoard();
    virtual void AfterMoveY();
    engine::Routine CheckMission();
    // The time count-up from 0 to the battle's elapsed seconds; AfterTime when it ends.
    void SetTextTime(float seconds);
    virtual float CountSeconds() const = 0;
    void SetTime(int seconds);
    // What follows the count-up.
    virtual void AfterTime() {}
    // The anchor the screen's dialogs go under: the battle's middle anchor, else the screen.
    engine::GameObject* DialogParent() const;
    void ShowNotifice(int type);
    // The energy check of a stage for the hero team: true when every team hero had the cost, which is
    // then deducted from each.
    bool SpendEnergy(int stage);
    // Loads the loading gate with a mode number (0 main menu, 1 campaign).
    void GoLoading(int indexLoading);

private:
    bool leaving_ = false;
    engine::Ref<NotificeController> notice_;
};
