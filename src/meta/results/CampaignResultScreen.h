#pragma once
// CampaignResultScreen: what the campaign win and defeat screens share: the hand-over from the battle, the
// banner and the board's entry, the list of the battle's drops, the mission routine, the time count-up and
// the Menu, Replay and Map buttons. Each screen adds its own opening steps and what follows the count-up.
//
// On the screen base: the board opens inside the result sequence (after the banner), and a button's way
// out of the scene is the screen's close, so its buttons take no more taps once one has led on; the new
// scene ends it. Escape leaves it alone: only its buttons lead on.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/results/ICampaignResult.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class StageInfo;
class NotificeController;
class ResultDropCell;
class TextMissionGamePlay;

class CampaignResultScreen : public ravude::ui::Screen, public ICampaignResult {
public:
    CampaignResultScreen();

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
    std::vector<engine::Ref<engine::Image>> checkMission;        // [3]
    std::vector<std::string> imgMission;                         // [0] not completed, [1] completed
    engine::Ref<ResultDropCell> ItemDropShow, MaterialDropShow;  // cell templates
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
    // True once a button has led out of the scene (a second tap does nothing).
    bool Leaving() const { return closing(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Enabled() override;
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    // The board opens when the sequence shows it (ShowBoard), not when the screen is made.
    void OpenMotion(std::function<void()> shown) override { boardShown_ = std::move(shown); }
    void PostShow() override { AfterMoveY(); }
    bool CanBack() const override { return false; }
    // The close is the way out that a button took (Leave): nothing moves, the new scene ends the screen.
    // A way out that cannot be taken leaves the screen open.
    void CloseMotion(std::function<void()> closed) override;
    // The item cells of the battle's drops, then a cell per distinct material with its count.
    void ShowItemDrop();
    // The banner drops in and its completion is reported to AnimComplete.
    void PlayBanner(float dropSeconds, float completeAfter);
    virtual void AnimComplete() = 0;
    // Moves the banner out and the board in; AfterMoveY when it is in.
    void ShowBoard();
    virtual void AfterMoveY();
    engine::Routine CheckMission();
    // Whether the board shows mission slot i met: the battle's result for it.
    virtual bool MissionMet(int slot) const;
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
    // Leads out of the scene by go (false when it cannot), once: the screen closes as it goes.
    void Leave(std::function<bool()> go);
    // Loads the loading gate with a mode number (0 main menu, 1 campaign); false when it does not load.
    bool GoLoading(int indexLoading);
    // The stage's energy check and the loading gate in mode 1 for stage; the notice when energy is short.
    bool PlayStage(int stage);

private:
    engine::Ref<NotificeController> notice_;
    std::function<void()> boardShown_;
    std::function<bool()> leave_;
};
