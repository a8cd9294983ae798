#pragma once
// SystemWinController: the campaign win screen (template "UIGP/systemWin"). When it starts it records the
// stars and the unlock and credits the stage reward (the rules are in StageClear); then the banner, the
// stars, the board with the missions, the time count-up and the cup mark follow one another, team
// experience is added on the banner's first completion, and Next, Replay, Menu and Map lead on. It also
// carries the tutorial's steps of a won stage.
#include <vector>

#include "engine/Ref.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/results/CampaignResultScreen.h"
#include "meta/results/StageClear.h"

namespace engine {
class Button;
}

class SystemWinController : public CampaignResultScreen, public ITutorialScreen {
public:
    static constexpr float kTimeCount = 2.2f;
    static constexpr float kBarSeconds = 0.3f;
    static constexpr int kFireworks = 10;
    // The rating prompt, made over the screen when its turn comes.
    static constexpr const char* kRateDialog = "_UI/Dialog/DialogRate";
    // The tips of the win screen's tutorial steps: after the first win, and after the talent win.
    static constexpr int kTipMenu = 20, kTipMenuPicture = 2, kTipTalent = 11;

    int currentKeyStageEasy = 0;
    int countStar = 2;
    int currentStar = 0;
    int _totalCoin = 0;
    int _totalSoul = 0;
    int _totalExp = 0;
    int _energy = 0;
    int curMap = 1;
    bool isWin = false;
    float _exp = 0, _expTeam = 0, _expThua = 0;
    int _tween2 = 0;

    std::vector<engine::Ref<engine::GameObject>> stars, starsBoard;  // [5]
    std::vector<engine::Ref<engine::Transform>> pointStars;          // [5] where the big stars land
    engine::Ref<engine::GameObject> CupWin, bonusCoinx2;
    engine::Ref<engine::Text> textCoinx2, textSoulStone, textExpStage, textExpLevelTeam, textLevelTeam;
    engine::Ref<engine::Image> imgAvatar, clipExp;
    engine::Ref<engine::GameObject> BtnReplay, BtnNext, BtnHome, BtnSelectMap;
    engine::Ref<engine::GameObject> tu, _tut;
    std::string effects;  // one firework

    void OnclickNext();
    void HideBtn();
    void ShowBtn();
    // The tutorial driver's call when its hand on the Menu button was tapped.
    void BtnHomeComback();
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    // What the clear showed and credited (the screen's rules), for the automation dump.
    const stageclear::WinResult& Result() const { return result_; }
    // The value the experience bar shows, and setting it (the bar's fill follows).
    float runClipExp() const { return _exp; }
    void SetRunClipExp(float v);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    void AnimComplete() override;
    void AfterMoveY() override;
    float CountSeconds() const override { return kTimeCount; }
    void AfterTime() override { SetCup(); }

private:
    void CheckEventMissionWin();
    void checkStarsBoardAndKeyStage();
    void SetTextCoinAndSoul();
    void SetAvatar();
    void LogStageClearEvent();
    engine::Routine StartEffectFireWork();
    engine::Routine ShowStars();
    engine::Routine AfterAnim();
    void SetCup();
    // The full-screen advertisement or the rating dialog after the stars.
    void RateOrAdvert();
    bool MapTutorialTakesTurn() const;
    void SetExp();
    void checkLevel();
    void checkLevelUp();
    void ShowTeamTexts();
    void ProgressTutorial();
    void tutorial(int type);
    void checkTutSelectMap();
    void TutorialSelectMap();
    // The hand overlay at a button, the button lifted into it at sibling index 1; none when it cannot be
    // made.
    engine::GameObject* HandAt(engine::GameObject* button);
    void Tuttext(int idtext, int idImage);

    stageclear::WinResult result_;
};
