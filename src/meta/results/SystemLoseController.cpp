/*
 * Runs the defeat screen on the shared result sequence. PreShow hides the board, fills in coins
 * and drops and starts the banner; the banner's completion calls AnimComplete, which may show an
 * advertisement and then starts the short wait before ShowBoard. From there the base class carries
 * on.
 */
#include "meta/results/SystemLoseController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/ads/AdDispatch.h"
#include "meta/campaign/StageMissionText.h"
#include "meta/campaign/TextMissionGamePlay.h"
#include "meta/results/StageClear.h"
#include "services/Analytics.h"
#include "services/Platform.h"

namespace {
constexpr float kBannerDrop = 0.5f;
constexpr float kBannerComplete = 1.0f;
constexpr float kBeforeBoard = 0.75f;
}  // namespace

void SystemLoseController::Fields(engine::FieldVisitor& f) {
    CampaignResultScreen::Fields(f);
    f("bonusCoin", bonusCoin);
}

std::string SystemLoseController::LoseEventName(int stage, int difficulty) {
    // The difficulty takes the hundreds, so stage 12 on difficulty 2 logs as LoseStage_212 and
    // stays distinct from stage 12 on the others.
    return "LoseStage_" + std::to_string(stage + 100 * difficulty);
}

void SystemLoseController::PreShow() {
    GameManager::Get().indexPickStage = curStage;
    // The board must be out of sight while the banner plays; ShowBoard brings it in later.
    if (Board.Get()) Board.Get()->SetActive(false);
    if (auto* texts = textMission.Get()) texts->HideText();
    PlayBanner(kBannerDrop, kBannerComplete);
    SetTextCoin();
    ShowItemDrop();
    LogLoseStageEvent();
}

// Only the coins picked up are shown: they are all the loss credited. The pet's bonus of a win is no part
// of a defeat, so it is not shown here either.
void SystemLoseController::SetTextCoin() {
    const int coins = GameManager::Get().coinStage;
    // Without coins the whole bonusCoin object is hidden and the text is left untouched, so no
    // zero appears.
    if (coins < 1) {
        if (engine::GameObject* figure = bonusCoin.Get()) figure->SetActive(false);
        return;
    }
    if (auto* t = textCoin.Get()) t->SetText(std::to_string(coins));
}

void SystemLoseController::LogLoseStageEvent() {
    const GameManager& gm = GameManager::Get();
    services::Platform::Get().analytics().LogEvent(LoseEventName(gm.stage, gm.key_EasyHardHelll));
}

bool SystemLoseController::MissionMet(int slot) const {
    // A mission that asks for a win stays unmet here even if the battle's result marks it
    // completed.
    return CampaignResultScreen::MissionMet(slot) && !stage_mission_text::AsksForAWin(curStage, slot);
}

void SystemLoseController::AnimComplete() {
    if (engine::GameObject* s = starBanner.Get()) s->transform()->SetLocalPosition({0, -145, 0});
    const GameManager& gm = GameManager::Get();
    if (stageclear::FullScreenAdTurn(gm.countPlay, gm.key_stageEasy)) ads::AdDispatch::Get().ShowAdFull();
    // The wait runs as a coroutine, so AnimComplete returns at once and the board follows 0.75 s
    // later.
    StartCoroutine(AfterAnim());
}

engine::Routine SystemLoseController::AfterAnim() {
    co_await engine::WaitForSeconds{kBeforeBoard};
    ShowBoard();
}

ENGINE_COMPONENT(SystemLoseController);
// The three handlers are inherited from the base screen but registered under this component.
ENGINE_METHOD(SystemLoseController, OnclickReplay);
ENGINE_METHOD(SystemLoseController, OnclickMenu);
ENGINE_METHOD(SystemLoseController, OnclickSelectMap);
