/*
 * Runs the win screen from its opening to the board. PreShow records the clear, credits the reward
 * and fills the texts, and a coroutine sets off fireworks beside it. When the banner is done,
 * AnimComplete starts two independent strands: the team experience bar, driven by tween callbacks,
 * and the stars, whose coroutine goes on to the rating step and the board. The board's arrival and
 * the end of the time count then trigger the map hint, the cup and the tutorial. The strands share
 * result_ and the fields copied from it, so the clear has to be recorded before anything else
 * reads them.
 */
#include "meta/results/SystemWinController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/StageInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/campaign/TextMissionGamePlay.h"
#include "services/Analytics.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace {

constexpr float kBannerDrop = 0.5f;
constexpr float kBannerComplete = 1.0f;
constexpr float kStarLand = 0.25f;
// The starting scale of the big stars and also of the cup in SetCup; both shrink from it to 1.
constexpr float kStarScale = 3.5f;
constexpr float kStarShrink = 0.5f;
constexpr float kBeforeBoard = 2.0f;
constexpr float kCupShrink = 0.6f;
// PreShow moves the saved step from 1 to 2 or from 5 to 7 as soon as the screen starts;
// ProgressTutorial later tests the new values, 2 and 7, so each pair has to change together.
constexpr int kTutorialFirstWin = 1, kTutorialAfterFirstWin = 2;
constexpr int kTutorialTalentWin = 5, kTutorialAfterTalentWin = 7;
constexpr int kTutorialButtonsHidden = 10;

// Any value other than 0 and 1 gives "Hell". The one caller is reached only with a difficulty of 0
// to 2, so in practice that means 2.
const char* ModeWord(int difficulty) {
    switch (difficulty) {
        case 0:
            return "Normal";
        case 1:
            return "Hard";
        default:
            return "Hell";
    }
}

std::string Localized(const char* key) {
    return services::Platform::Get().localization().Get(key);
}

}  // namespace

// The base class goes first; without that call the visitor would miss whatever the base passes to
// it. The members after it are known to the visitor by the quoted strings, so renaming a member
// and renaming its string are separate changes.
void SystemWinController::Fields(engine::FieldVisitor& f) {
    CampaignResultScreen::Fields(f);
    f("stars", stars);
    f("starsBoard", starsBoard);
    f("pointStars", pointStars);
    f("CupWin", CupWin);
    f("bonusCoinx2", bonusCoinx2);
    f("textCoinx2", textCoinx2);
    f("textSoulStone", textSoulStone);
    f("textExpStage", textExpStage);
    f("textExpLevelTeam", textExpLevelTeam);
    f("textLevelTeam", textLevelTeam);
    f("imgAvatar", imgAvatar);
    f("clipExp", clipExp);
    f("BtnReplay", BtnReplay);
    f("BtnNext", BtnNext);
    f("BtnHome", BtnHome);
    f("BtnSelectMap", BtnSelectMap);
    f("effects", effects);
}

void SystemWinController::PreShow() {
    GameManager& gm = GameManager::Get();
    // Copied before RecordClear is handed the profile, so that MapTutorialTakesTurn can still
    // judge by the progress from before this win.
    currentKeyStageEasy = gm.key_stageEasy;
    // Twelve stages to a map, with stages counted from 0 and maps from 1: stage 11 gives 11 / 12 +
    // 1 = 1, stage 12 gives 2, stage 25 gives 3.
    curMap = curStage / 12 + 1;
    countStar = 2;
    // Everything that appears later is hidden first. The cup and the double-coin mark have to be
    // hidden before checkStarsBoardAndKeyStage, which may switch them on again at once.
    ravude::ui::SetActive(Board.Get(), false);
    ravude::ui::SetActive(CupWin.Get(), false);
    ravude::ui::SetActive(bonusCoinx2.Get(), false);
    for (auto& s : stars) ravude::ui::SetActive(s.Get(), false);
    PlayBanner(kBannerDrop, kBannerComplete);
    if (auto* texts = textMission.Get()) texts->HideText();
    SetAvatar();
    CheckEventMissionWin();
    StartCoroutine(StartEffectFireWork());
    checkStarsBoardAndKeyStage();
    ShowItemDrop();
    // After the last stage there is no next one, so OnclickNext can add 1 to curStage without a
    // check of its own. ShowBtn keeps the same rule when it brings the buttons back.
    if (curStage >= stageclear::kLastStage) ravude::ui::SetActive(BtnNext.Get(), false);
    // On a tutorial win the buttons stay hidden through the whole sequence; ProgressTutorial
    // brings them back after the time count.
    if (gm.Tutorial == kTutorialFirstWin || gm.Tutorial == kTutorialTalentWin) {
        gm.Tutorial = gm.Tutorial == kTutorialFirstWin ? kTutorialAfterFirstWin : kTutorialAfterTalentWin;
        HideBtn();
    }
}

void SystemWinController::SetAvatar() {
    if (auto* image = imgAvatar.Get()) {
        image->SetSprite("ImageAvatar/ava" + std::to_string(GameManager::Get().idAvatar));
        image->SetNativeSize();
    }
}

// Called before the clear is recorded, so whatever listens to these events sees the profile as it
// was before RecordClear.
void SystemWinController::CheckEventMissionWin() {
    stageclear::RaiseWinMissionEvents(GameManager::Get());
}

void SystemWinController::checkStarsBoardAndKeyStage() {
    GameManager& gm = GameManager::Get();
    // The one place where the clear is recorded. The fields copied below and the reward step in
    // SetTextCoinAndSoul all work from this result_, so nothing may read it earlier.
    result_ = stageclear::RecordClear(gm, _stageInfo.get(), curStage, isCompleteMission);
    countStar = result_.countStar;
    currentStar = result_.currentStar;
    _energy = result_.energy;
    // Lights the first countStar marks and switches off the rest: with 3 stars, indices 0, 1 and 2
    // are on, 3 and 4 off.
    for (size_t j = 0; j < starsBoard.size(); ++j)
        ravude::ui::SetActive(starsBoard[j].Get(), static_cast<int>(j) < countStar);
    // Only a first clear is logged. The range test also keeps the index into the three-entry
    // kParameter table valid.
    if (result_.firstClear && gm.key_EasyHardHelll >= 0 && gm.key_EasyHardHelll <= 2) {
        LogStageClearEvent();
        static const char* const kParameter[] = {"ClearNormal", "ClearHard", "ClearHell"};
        GameManager::LogAnalyticsEvent("ClearStage", kParameter[gm.key_EasyHardHelll], curStage);
    }
    // A currentStar already at the maximum shows the cup at once, without animation. SetCup leaves
    // this case out, so the cup is never played in on top of it.
    if (currentStar == stageclear::kMaxStars) ravude::ui::SetActive(CupWin.Get(), true);
    SetTextCoinAndSoul();
}

// Joins the mode word and the stage number: difficulty 1 and stage 14 log "Hard_Clear_14".
void SystemWinController::LogStageClearEvent() {
    const int d = GameManager::Get().key_EasyHardHelll;
    services::Platform::Get().analytics().LogEvent(std::string(ModeWord(d)) + "_Clear_" +
                                                   std::to_string(curStage));
}

// CreditReward must come first, because the amounts shown and logged below are read from result_
// after it. The experience is only noted in _totalExp here; SetExp adds it to the profile when the
// banner is done.
void SystemWinController::SetTextCoinAndSoul() {
    GameManager& gm = GameManager::Get();
    stageclear::CreditReward(gm, _stageInfo.get(), curStage, result_);
    _totalCoin = result_.coins.stage;
    _totalSoul = result_.souls;
    _totalExp = result_.exp;
    if (result_.coins.doubleDay) {
        ravude::ui::SetActive(bonusCoinx2.Get(), true);
        if (auto* t = textCoinx2.Get()) t->SetText(std::to_string(result_.coins.DoubleText()));
    }
    // Drawn before SetExp runs, so the bar and its text start from the experience held before this
    // reward, and the bar then grows from there.
    ShowTeamTexts();
    if (auto* t = textCoin.Get()) t->SetText(std::to_string(result_.coins.CoinText()));
    if (auto* t = textSoulStone.Get()) t->SetText(std::to_string(_totalSoul));
    if (auto* t = textExpStage.Get()) t->SetText("+" + std::to_string(_totalExp));
    GameManager::LogEarnCurrency("WinStage", "Coin", result_.coins.Credited());
    GameManager::LogEarnCurrency("WinStage", "Stone", _totalSoul);
}

// At the cap there is no next level to measure against, so the text reads the localized maximum
// and the bar is full. Below it the bar is the share of the level's need: 30 of 120 gives 0.25.
// Both numbers are cast first, since a whole-number division would give 0.
void SystemWinController::ShowTeamTexts() {
    const GameManager& gm = GameManager::Get();
    const int need = stageclear::TeamNeed(gm.levelTeam);
    if (stageclear::TeamAtCap(gm.levelTeam)) {
        if (auto* t = textExpLevelTeam.Get()) t->SetText(Localized("UIText/txt_AUI_Max"));
        if (auto* bar = clipExp.Get()) bar->SetFillAmount(1);
    } else {
        if (auto* t = textExpLevelTeam.Get())
            t->SetText(std::to_string(gm.expTeam) + "/" + std::to_string(need));
        if (auto* bar = clipExp.Get())
            bar->SetFillAmount(static_cast<float>(gm.expTeam) / static_cast<float>(need));
    }
    if (auto* t = textLevelTeam.Get())
        t->SetText(Localized("UIText/txt_AUI_Level") + std::to_string(gm.levelTeam));
}

// Runs beside the banner and the stars without holding them up. Up to kFireworks are made, 0.1 to
// 0.6 seconds apart, each at a random spot and removed after 5 seconds, so several can be alive
// together. A firework that cannot be made is skipped, but its pause still passes.
engine::Routine SystemWinController::StartEffectFireWork() {
    if (effects.empty()) co_return;
    for (int i = 0; i < kFireworks; ++i) {
        if (engine::GameObject* fx = BrackwynGames::Util::InstantiateTemplate(effects, gameObject())) {
            // A whole percentage turned into a factor: a draw of 135 gives a scale of 1.35.
            const float scale = static_cast<float>(engine::Random::Range(70, 200)) / 100.0f;
            fx->transform()->SetLocalScale({scale, scale, 1});
            if (auto* rect = fx->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({static_cast<float>(engine::Random::Range(-750, 750)),
                                           static_cast<float>(engine::Random::Range(-350, 350))});
            gameObject()->engine().Destroy(fx, 5.0f);
        }
        co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.6f)};
    }
}

void SystemWinController::AnimComplete() {
    if (auto* s = starBanner.Get())
        if (auto* rect = s->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, -145});
    // isWin lets the rest run once. A second completion of the banner only puts it back in place;
    // without the guard the experience would be added to the profile again and a second star
    // sequence started.
    if (isWin) return;
    isWin = true;
    SetExp();
    StartCoroutine(ShowStars());
}

// Shows the earned stars one by one, then starts AfterAnim. With 3 stars it takes 1 second, then 3
// x 0.25, then AfterAnim's 2 seconds, so the board is asked for about 3.75 seconds after the
// banner. Each shrink lasts 0.5 seconds but is not awaited, so neighbouring stars overlap.
engine::Routine SystemWinController::ShowStars() {
    co_await engine::WaitForSeconds{1.0f};
    for (int i = 0; i < countStar && static_cast<size_t>(i) < stars.size(); ++i) {
        engine::GameObject* star = stars[static_cast<size_t>(i)].Get();
        ravude::ui::SetActive(star, true);
        co_await engine::WaitForSeconds{kStarLand};
        // An empty slot still uses its 0.25 seconds, which keeps the rhythm, and is then passed
        // over.
        if (!star) continue;
        // The star is moved under its landing point and centred there. Without a point it stays
        // where the template has it and still gets its shrink.
        if (static_cast<size_t>(i) < pointStars.size())
            if (engine::Transform* point = pointStars[static_cast<size_t>(i)].Get()) {
                star->transform()->SetParent(point, false);
                if (auto* rect = star->GetComponent<engine::RectTransform>())
                    rect->SetAnchoredPosition({0, 0});
            }
        star->transform()->SetLocalScale({kStarScale, kStarScale, 1});
        engine::Tweens::Current()
            .ScaleTo(star->transform(), 1.0f, kStarShrink)
            .Easing(engine::Ease::OutQuart)
            .Bind(star);
    }
    StartCoroutine(AfterAnim());
}

engine::Routine SystemWinController::AfterAnim() {
    co_await engine::WaitForSeconds{kBeforeBoard};
    // The rating step takes its turn before the board is shown; its dialog is made over this
    // screen and is not waited for.
    RateOrAdvert();
    ShowBoard();
}

// Asked twice, by RateOrAdvert and by checkTutSelectMap, so that the choice after the stars and
// the map hint follow one rule. It uses the progress copied in PreShow, not the profile's present
// value, which this win may have moved on.
bool SystemWinController::MapTutorialTakesTurn() const {
    return stageclear::MapTutorialTurn(currentKeyStageEasy, curStage, GameManager::Get().key_UnlockMap,
                                       curMap);
}

void SystemWinController::RateOrAdvert() {
    const GameManager& gm = GameManager::Get();
    // The full-screen advertisement belongs to the advertising services, whose stand-in has nothing to show
    // here, so its turn only passes.
    switch (stageclear::RateOrAdvert(gm.isRate, gm.countPlay, gm.key_stageEasy, MapTutorialTakesTurn())) {
        case stageclear::AfterStars::RateDialog:
            engine::Log::Info("win screen: the rating dialog's turn");
            BrackwynGames::Util::InstantiateTemplate(kRateDialog, gameObject());
            break;
        case stageclear::AfterStars::FullScreenAd:
            engine::Log::Info("win screen: a full-screen advertisement's turn");
            break;
        case stageclear::AfterStars::Nothing:
            break;
    }
}

// The map hint is placed before the base class carries on with its own step.
void SystemWinController::AfterMoveY() {
    engine::Engine::Current().Module<engine::Audio>().PlayEvent("BattleCheer");
    checkTutSelectMap();
    CampaignResultScreen::AfterMoveY();
}

// Plays the cup in when this clear brings the stars to the maximum and currentStar was still below
// it; a cup shown in PreShow is left alone. The tutorial call at the end is outside that test, so
// it runs with or without a cup.
void SystemWinController::SetCup() {
    if (currentStar != stageclear::kMaxStars && countStar == stageclear::kMaxStars) {
        if (engine::GameObject* cup = CupWin.Get()) {
            cup->SetActive(true);
            cup->transform()->SetLocalScale({kStarScale, kStarScale, 1});
            engine::Tweens::Current()
                .ScaleTo(cup->transform(), 1.0f, kCupShrink)
                .Easing(engine::Ease::OutQuart)
                .WhenDone(
                    [] { engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", "cupWin"); })
                .Bind(cup);
        }
    }
    ProgressTutorial();
}

// ------------------------------------------------------------------------------ team experience

void SystemWinController::SetRunClipExp(float v) {
    _exp = v;
    if (auto* bar = clipExp.Get())
        bar->SetFillAmount(v / static_cast<float>(stageclear::TeamNeed(GameManager::Get().levelTeam)));
}

// Sets up the bar's run: _exp is the value shown, _expTeam the value to reach, _expThua what is
// still to be poured in. The start values must be taken before the reward is added to the profile,
// or the bar would begin at its end. The profile has the whole reward at once; only the bar is
// gradual.
void SystemWinController::SetExp() {
    GameManager& gm = GameManager::Get();
    _exp = _expTeam = static_cast<float>(gm.expTeam);
    _expThua = static_cast<float>(_totalExp);
    gm.expTeam += _totalExp;
    checkLevel();
}

// Makes one step of the bar and, through checkLevelUp, repeats until no level is gained. With 80
// held, 50 won and a need of 100, the bar runs from 80 to 100 and 30 is left over; after the
// level-up it restarts at 0 and, if that is not enough for another level, runs to 30.
void SystemWinController::checkLevel() {
    GameManager& gm = GameManager::Get();
    // Both values are read before CheckTeamLevel gets the profile, since the leftover must be
    // worked out from the numbers that led to the level-up.
    const int need = stageclear::TeamNeed(gm.levelTeam);
    const int before = gm.expTeam;
    switch (stageclear::CheckTeamLevel(gm)) {
        case stageclear::TeamStep::AtCap:
            ShowTeamTexts();
            break;
        case stageclear::TeamStep::LevelUp: {
            _expTeam = static_cast<float>(need);
            _expThua = static_cast<float>(before - need);
            if (auto* bar = clipExp.Get()) bar->gameObject()->SetActive(true);
            engine::Tweens::Current()
                .Between<float>(_exp, _expTeam, kBarSeconds, [this](float v) { SetRunClipExp(v); })
                .Easing(engine::Ease::Linear)
                .WhenDone([this] { checkLevelUp(); })
                .Bind(gameObject());
            break;
        }
        case stageclear::TeamStep::Stays: {
            _expTeam += _expThua;
            _expThua = 0;
            // Ends the previous run of the bar before a new one starts, so that two tweens never
            // set the fill against each other.
            engine::Tweens::Current().Finish(_tween2);
            _tween2 = engine::Tweens::Current()
                          .Between<float>(_exp, _expTeam, kBarSeconds, [this](float v) { SetRunClipExp(v); })
                          .Easing(engine::Ease::Linear)
                          .Bind(gameObject())
                          .id();
            if (auto* t = textExpLevelTeam.Get())
                t->SetText(std::to_string(gm.expTeam) + "/" + std::to_string(need));
            if (auto* t = textLevelTeam.Get())
                t->SetText(Localized("UIText/txt_AUI_Level") + std::to_string(gm.levelTeam));
            break;
        }
    }
}

// Called when the bar is full. It empties the bar, lets TeamLevelUp raise the team, and checks
// again. _expThua is left as it is, because it holds the experience that the next step pours in.
void SystemWinController::checkLevelUp() {
    _exp = _expTeam = 0;
    if (auto* bar = clipExp.Get()) bar->SetFillAmount(0);
    auto& platform = services::Platform::Get();
    stageclear::TeamLevelUp(GameManager::Get(), MailBox::Get(), platform.localization(), platform.clock());
    checkLevel();
}

// ------------------------------------------------------------------------------ buttons

void SystemWinController::OnclickNext() {
    Leave([this] { return PlayStage(curStage + 1); });
}

// Besides hiding the buttons it sets the marker that ProgressTutorial waits for; without it the
// tutorial step would not start and the buttons would stay hidden.
void SystemWinController::HideBtn() {
    GameManager::Get().TutorialNoSave = kTutorialButtonsHidden;
    for (auto* b : {BtnNext.Get(), BtnReplay.Get(), BtnHome.Get(), BtnSelectMap.Get()})
        ravude::ui::SetActive(b, false);
}

void SystemWinController::ShowBtn() {
    for (auto* b : {BtnReplay.Get(), BtnHome.Get(), BtnSelectMap.Get()}) ravude::ui::SetActive(b, true);
    ravude::ui::SetActive(BtnNext.Get(), curStage < stageclear::kLastStage);
}

// ------------------------------------------------------------------------------ tutorial

void SystemWinController::ProgressTutorial() {
    const GameManager& gm = GameManager::Get();
    if (gm.TutorialNoSave != kTutorialButtonsHidden) return;
    if (gm.Tutorial == kTutorialAfterFirstWin) tutorial(1);
    if (gm.Tutorial == kTutorialAfterTalentWin) tutorial(0);
}

// On success the overlay is kept in tu. An overlay without the hand interface is destroyed rather
// than left lying over the screen.
engine::GameObject* SystemWinController::HandAt(engine::GameObject* button) {
    engine::GameObject* overlay =
        BrackwynGames::Util::InstantiateTemplate(ITutorialHand::kTemplate, DialogParent());
    auto* hand = overlay ? overlay->GetInterface<ITutorialHand>() : nullptr;
    if (!hand) {
        engine::Log::Error("win screen: the tutorial's hand overlay did not load");
        if (overlay) gameObject()->engine().Destroy(overlay);
        return nullptr;
    }
    overlay->transform()->SetLocalScale({1, 1, 1});
    // The overlay is moved to the button before the button becomes its child; the other way round,
    // moving the overlay would carry the button away with it.
    if (button) overlay->transform()->SetPosition(button->transform()->position());
    hand->SetGuided(gameObject());
    hand->SetImageShown(false);
    if (button) {
        button->transform()->SetParent(overlay->transform(), true);
        button->transform()->SetSiblingIndex(1);
    }
    tu = overlay;
    return overlay;
}

// The buttons come back first, so a player whose overlay fails to load can still leave the screen.
void SystemWinController::tutorial(int type) {
    ShowBtn();
    engine::GameObject* home = BtnHome.Get();
    engine::GameObject* overlay = HandAt(home);
    if (!overlay) return;
    if (auto* button = home ? home->GetComponent<engine::Button>() : nullptr) {
        // The listener holds a reference and asks it again at every tap, as the button can outlive
        // the overlay.
        engine::Ref<engine::GameObject> hand = overlay;
        button->onClick.AddListener(gameObject(), [hand] {
            if (engine::GameObject* o = hand.Get())
                if (auto* h = o->GetInterface<ITutorialHand>()) h->OnclickHandTutorial();
        });
    }
    // The screen stays a win screen: the hand and the tip show the way to the menu, but Next, Replay and
    // Map still answer the player's taps, so the overlay neither dims nor blocks the board.
    if (auto* hand = overlay->GetInterface<ITutorialHand>()) hand->SetBackgroundShown(false);
    // Type 1 shows text 20 with picture 2; type 0 shows text 11, and -1 stands for no picture.
    Tuttext(type == 1 ? kTipMenu : kTipTalent, type == 1 ? kTipMenuPicture : -1);
    engine::GameObject* box = _tut.Get();
    auto* tip = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!tip) return;
    tip->HideImageBGCondition();
    // Moves a part of the tip under the overlay, keeping its place on the screen; a missing part
    // is skipped.
    auto lift = [overlay](engine::GameObject* part, int index) {
        if (!part) return;
        part->transform()->SetParent(overlay->transform(), true);
        part->transform()->SetSiblingIndex(index);
    };
    if (type == 1) {
        // The picture panel covers the board until its OK, which shows the hand.
        if (auto* hand = overlay->GetInterface<ITutorialHand>()) hand->HideHand();
        tip->SetHand(overlay);
        lift(tip->HideTextPart(), 3);
        lift(tip->ConditionPart(), 1);
    } else {
        lift(box, 1);
    }
}

// Leaves the new box in _tut, where tutorial picks it up. A box without the tip interface is
// destroyed and _tut is not touched.
void SystemWinController::Tuttext(int idtext, int idImage) {
    engine::GameObject* box =
        BrackwynGames::Util::InstantiateTemplate(ITutorialTip::kTemplate, DialogParent());
    auto* tip = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!tip) {
        engine::Log::Error("win screen: the tutorial's tip box did not load");
        if (box) gameObject()->engine().Destroy(box);
        return;
    }
    tip->SettextAndImage(idtext, idImage);
    box->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = box->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    _tut = box;
}

// Undoes the lift made by HandAt: the button goes back under the board, or under the screen itself
// when there is no board, without moving on the screen. Until then it is a child of the overlay
// and shares its fate.
void SystemWinController::BtnHomeComback() {
    engine::GameObject* home = BtnHome.Get();
    if (!home) return;
    engine::Transform* back = Board.Get() ? Board.Get()->transform() : transform();
    home->transform()->SetParent(back, true);
}

void SystemWinController::OnTutorialOperation(TutorialOperation op, int) {
    if (op == TutorialOperation::BtnHomeComback) BtnHomeComback();
}

// Puts the hand on the Map button when the map tutorial has its turn, and clears the picked stage
// to -1 in the same case only.
void SystemWinController::checkTutSelectMap() {
    if (!MapTutorialTakesTurn()) return;
    TutorialSelectMap();
    GameManager::Get().indexPickStage = -1;
}

void SystemWinController::TutorialSelectMap() {
    HandAt(BtnSelectMap.Get());
}

// Registers the class and its button handlers by name. OnclickReplay, OnclickMenu and
// OnclickSelectMap are inherited, yet are registered for this class too.
ENGINE_COMPONENT(SystemWinController);
ENGINE_METHOD(SystemWinController, OnclickNext);
ENGINE_METHOD(SystemWinController, OnclickReplay);
ENGINE_METHOD(SystemWinController, OnclickMenu);
ENGINE_METHOD(SystemWinController, OnclickSelectMap);
