/*
 * Runs the campaign's stage window: it picks a difficulty and a stage, shows that stage's
 * missions, cost, stars and cup chest, and leads to a battle or a raid. GameManager holds the
 * chosen difficulty and stage, so a change is written there first and the drawing methods then
 * read it back. Stage buttons are built over several timed steps, and the tutorial waits until
 * both they and the opening are finished. Starting and raiding go through the stage_start checks,
 * with Refused turning a failed check into a notice, a slide or a dialog.
 */
#include "meta/campaign/WindowStageController.h"

#include "meta/campaign/PotionSlotView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITabScreen.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/campaign/CampaignRules.h"
#include "meta/campaign/HeroEnergy.h"
#include "meta/campaign/InfoStage.h"
#include "meta/campaign/NotificeEnergy.h"
#include "meta/campaign/ScreenPlacement.h"
#include "meta/campaign/StageController.h"
#include "meta/campaign/StageStart.h"
#include "meta/campaign/TextMissionGamePlay.h"
#include "meta/cups/CollectCup.h"
#include "meta/ravudeui/PickHero.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"

using BrackwynGames::Util::ResourcePath;

namespace {

constexpr float kSlideIn = 0.5f;
// The tutorial in the window: the step of the energy lesson, and tips with their pictures.
constexpr int kEnergyLessonStep = 5;
constexpr int kTipStart = 5, kTipStartPicture = 2, kTipCup = 10, kTipCupPicture = 2, kTipEnergy = 38,
              kTipEnergyPicture = 0;
constexpr float kTipCupX = 80;
constexpr int kCupWinIndex = 2, kEnergyIndex = 3, kBottleIndex = 5;
// Where the potion board waits off the right side: far enough that a wide phone (whose canvas is wider
// than 1280) does not show its left edge.
constexpr float kPotionBoardParkedX = 1800;

engine::RectTransform* Rect(engine::GameObject* o) {
    return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

// Slides a panel's anchored x (or y) to a value; a back-out ease of overshoot 0.8 unless linear.
engine::Tween Slide(engine::GameObject* o, int axis, float to, float seconds, bool linear = false) {
    // Gives an empty tween when the object is missing or has no RectTransform; OpenMotion and
    // CloseMotion test valid() for that case, because they have a callback to deliver.
    engine::RectTransform* rt = Rect(o);
    if (!rt) return {};
    engine::Tween t =
        engine::Tweens::Current()
            .To<float>([rt, axis] { return axis == 0 ? rt->anchoredPosition().x : rt->anchoredPosition().y; },
                       [rt, axis](float v) {
                           // The position is read anew on each step and just one coordinate is
                           // replaced, so whatever else moves the other coordinate meanwhile is
                           // kept.
                           engine::Vector2 p = rt->anchoredPosition();
                           (axis == 0 ? p.x : p.y) = v;
                           rt->SetAnchoredPosition(p);
                       },
                       to, seconds)
            .Bind(o);
    if (linear)
        t.Easing(engine::Ease::Linear);
    else
        t.Easing(engine::Ease::OutBack).Overshoot(0.8f);
    return t;
}

void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}

void PlayUi(const char* sound) {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", sound);
}

}  // namespace

void WindowStageController::Fields(engine::FieldVisitor& f) {
    f("idMap", idMap);
    f("curKeyStageAll", curKeyStageAll);
    f("timeCDEnergy", timeCDEnergy);
    f("energyStg", energyStg);
    f("count", count);
    f("content", content);
    f("pointParent", pointParent);
    f("board", board);
    f("board2", board2);
    f("board3", board3);
    f("board4", board4);
    f("btnStart", btnStart);
    f("EnergyOfHero", EnergyOfHero);
    f("bottleEnergy", bottleEnergy);
    f("Collect", Collect);
    f("NotCollect", NotCollect);
    f("CupWin", CupWin);
    f("BGChe", BGChe);
    f("boardMode", boardMode);
    f("btnMode", btnMode);
    f("DesMissChallenge", DesMissChallenge);
    f("_infoStage", _infoStage);
    f("textMission", textMission);
    f("textNameMap", textNameMap);
    f("textNumberEnergy", textNumberEnergy);
    f("textTimeEnergy", textTimeEnergy);
    f("textTicketRaid", textTicketRaid);
    f("textStageName", textStageName);
    f("textBottles", textBottles);
    f("textMode", textMode);
    f("screoll", screoll);
    f("mapPictures", mapPictures);
    f("clipCDEnergy", clipCDEnergy);
    f("TitleMissChallenge", TitleMissChallenge);
    f("Mode", Mode);
    f("potionSlots", potionSlots);
    f("starStages", starStages);
    f("NotiShop", NotiShop);
    f("numberStart", numberStart);
}

// ---------------------------------------------------------------- life cycle

void WindowStageController::Enabled() {
    CheckEnergyCountDown();
}

void WindowStageController::Disabled() {
    if (energyInvoke_ >= 0) CancelInvoke(energyInvoke_);
    energyInvoke_ = -1;
}

void WindowStageController::OpenMotion(std::function<void()> shown) {
    Slide(board.Get(), 0, -400, kSlideIn);
    Slide(board2.Get(), 0, 540, kSlideIn);
    // The button's slide takes 0.55 s against 0.5 s for the boards, so hanging the callback on it
    // reports the window shown after all three have arrived. Without a button to slide, the
    // callback is run at once, as the opening would otherwise never be reported.
    engine::Tween t = Slide(btnStart.Get(), 1, -462, 0.55f);
    if (t.valid())
        t.WhenDone(std::move(shown));
    else
        shown();
}

void WindowStageController::PreShow() {
    // Has to be set before OnclickChangeMode below, which reads it to fall back to difficulty 0
    // when the wanted one is closed.
    isStart = true;
    count = 6;
    PlayUi("openDialog");
    if (auto* t = textNameMap.Get()) t->SetKey(campaign::MapNameKey(idMap));
    for (size_t m = 0; m < mapPictures.size(); ++m) Show(mapPictures[m], static_cast<int>(m) == idMap);
    if (auto* t = textTicketRaid.Get()) t->SetText(std::to_string(GameManager::Get().totalTicketRaid));
    GameManager& gm = GameManager::Get();
    // A negative indexPickStage means that no stage was asked for, and the window opens on
    // difficulty 0. Otherwise the current difficulty is kept, and the index is cleared only after
    // OnclickChangeMode, because AfterClickMode passes it to PickStage on the way.
    if (gm.indexPickStage < 0) {
        OnclickChangeMode(0);
    } else {
        OnclickChangeMode(gm.key_EasyHardHelll);
        gm.indexPickStage = -1;
    }
    MakePicker();
    SetTextEnergyHero();
    SetTextPotion();
}

void WindowStageController::MakePicker() {
    // A picker made by an earlier call is kept, so showing the window again does not stack a
    // second one in the same area.
    if (_pickhero.Get()) return;
    engine::GameObject* area = EnergyOfHero.Get();
    engine::GameObject* original =
        gameObject()->engine().resources().LoadTemplate(ResourcePath::ToContent(PickHero::kTemplate));
    if (!area || !original) {
        engine::Log::Warning("stage window: no team picker '{}'", PickHero::kTemplate);
        return;
    }
    engine::GameObject* made = engine::Instantiate(original, area->transform());
    made->SetActive(true);
    PickHero* picker = made->GetComponent<PickHero>();
    if (!picker) return;
    picker->typeBoard = PickHero::kEnergyBoard;
    picker->onTap = [this] { ShowModeBoard(false); };
    _pickhero = picker;
}

void WindowStageController::RedrawPicker() {
    PickHero* picker = _pickhero.Get();
    if (!picker) return;
    picker->SetAnimAndPosAnim();
    picker->SetPowerTeam();
    picker->SetBoxHeroAgain();
    picker->SetSkeletonStart();
}

void WindowStageController::Back() {
    // One press undoes one layer, from the top: the difficulty chooser, then the shop prompt, then
    // the hero-team picker, and at last the window itself. With the chooser open over the picker,
    // the first press closes the chooser, the second the picker and the third the window.
    if (engine::GameObject* mode = boardMode.Get(); mode && mode->activeSelf()) {
        ShowModeBoard(false);
        return;
    }
    if (engine::GameObject* prompt = NotiShop.Get(); prompt && prompt->activeSelf()) {
        OnclickNoShop();
        return;
    }
    if (numberStart == 1)
        OnclickClosePickHero();
    else
        OnclickBack();
}

// ---------------------------------------------------------------- difficulty and stage

void WindowStageController::OnPickMode() {
    ShowModeBoard(true);
}

void WindowStageController::ShowModeBoard(bool on) {
    Show(boardMode, on);
    // The chooser's own button stays out of reach while the chooser is open.
    if (engine::GameObject* b = btnMode.Get())
        if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(!on);
}

void WindowStageController::OnclickChangeMode(int modeID) {
    ShowModeBoard(false);
    GameManager& gm = GameManager::Get();
    const campaign::Gate gate =
        campaign::DifficultyGate(modeID, idMap, gm.key_stageEasy, gm.key_stageHard, gm.key_stageHell);
    // The difficulty is stored before AfterClickMode, which rebuilds the stage list from it. A
    // closed gate leaves the stored difficulty alone and shows its notice if it has one; a
    // negative notice means a silent refusal.
    if (gate.open) {
        gm.key_EasyHardHelll = modeID;
        AfterClickMode();
    } else if (gate.notice >= 0) {
        ShowNotifice(gate.notice, 1);
        // During the opening no stage list has been built yet when a difficulty is refused, so
        // difficulty 0 is asked for in its place.
        if (isStart) {
            OnclickChangeMode(0);
            isStart = false;
        }
    }
    // Runs on refusal too: the tab returns to 0 and the marks are drawn from the stored
    // difficulty, not from modeID, so a refused tap leaves the mark on the difficulty in force.
    OnclickMissChallenge(0);
    DrawModeMarks();
}

void WindowStageController::DrawModeMarks() {
    const int difficulty = GameManager::Get().key_EasyHardHelll;
    for (size_t i = 0; i < Mode.size(); ++i) Show(Mode[i], static_cast<int>(i) == difficulty);
    static constexpr const char* keys[] = {"UIText/txt_AUI_Normal", "UIText/txt_AUI_Hard",
                                           "UIText/txt_AUI_Hell"};
    if (auto* t = textMode.Get(); t && difficulty >= 0 && difficulty <= 2) t->SetKey(keys[difficulty]);
}

void WindowStageController::AfterClickMode() {
    campaign::DestroyChildren(content.Get());
    arrStage.clear();
    GameManager& gm = GameManager::Get();
    // The order matters: PickStage settles the profile's stage, the two drawing calls read it from
    // there, and BuildStageButtons uses its copy in curKeyStageAll to find the selected slot.
    gm.stage = campaign::PickStage(gm.indexPickStage, idMap, campaign::KeyStage(gm, gm.key_EasyHardHelll));
    curKeyStageAll = gm.stage;
    SetTextMissionAndEnergy();
    SetBonusStage();
    BuildStageButtons();
}

void WindowStageController::BuildStageButtons() {
    if (buildRoutine_ >= 0) CancelInvoke();
    // Holds the tutorial back until the last step below sets it again; if the template or the list
    // is missing, it stays false and no tutorial opens.
    built_ = false;
    engine::GameObject* original =
        engine::Engine::Current().resources().LoadTemplate(ResourcePath::ToContent(kStageTemplate));
    if (!original || !content.Get()) {
        engine::Log::Warning("stage window: no stage button template '{}'", kStageTemplate);
        return;
    }
    // The steps run later, one every 0.05 s (slot 3 after 0.15 s), so they hold a Ref and look up
    // template and parent again instead of keeping pointers taken now.
    engine::Ref<engine::GameObject> originalRef(original);
    // All slots exist, empty, before the first button is made, so each step can store by index and
    // changeStage can skip those still missing.
    arrStage.assign(campaign::kStagesPerMap, {});
    const int first = campaign::FirstStage(idMap);
    const int selected = campaign::SelectedSlot(curKeyStageAll, idMap, GameManager::Get().Tutorial);
    for (int i = 0; i < campaign::kStagesPerMap; ++i) {
        buildRoutine_ = Invoke(
            [this, originalRef, i, selected, first] {
                engine::GameObject* tpl = originalRef.Get();
                engine::Transform* parent = content.Get();
                if (!tpl || !parent) return;
                engine::GameObject* made = engine::Instantiate(tpl, parent);
                made->transform()->SetLocalPosition({0, 0, 0});
                made->SetActive(true);
                arrStage[static_cast<size_t>(i)] = made;
                if (auto* button = made->GetComponent<StageController>()) {
                    // These three must be set before change or SetStage, which compute the stage
                    // number from idStage and idMap; on map 2, slot 3 becomes stage 3 + 12 * 2 =
                    // 27.
                    button->_window = this;
                    button->idStage = i;
                    button->idMap = idMap;
                    if (i == selected)
                        button->change();
                    else
                        button->SetStage();
                }
                // Only the last slot gets past this line. The finishing work has to wait for the
                // full list, as the scroll position and the tutorial both count on the buttons
                // being there.
                if (i + 1 < campaign::kStagesPerMap) return;
                if (campaign::ScrollsToEnd(curKeyStageAll, idMap))
                    if (auto* s = screoll.Get()) s->SetVerticalNormalizedPosition(0);
                Show(BGChe, false);
                (void)first;
                built_ = true;
                TutorialCheck();
            },
            0.05f * static_cast<float>(i));
    }
}

void WindowStageController::changeStage(int idS) {
    ShowModeBoard(false);
    // idS is the slot within the map, not the campaign stage number. The loop comes before the
    // redraw because change writes the new stage into the profile, which the calls after it read.
    // A slot whose button is not built yet is skipped, and if that is the chosen one, the loop
    // leaves the profile's stage as it is.
    for (size_t i = 0; i < arrStage.size(); ++i) {
        engine::GameObject* o = arrStage[i].Get();
        auto* button = o ? o->GetComponent<StageController>() : nullptr;
        if (!button) continue;
        if (static_cast<int>(i) == idS)
            button->change();
        else
            button->SetStage();
    }
    SetTextMissionAndEnergy();
    SetBonusStage();
}

void WindowStageController::SetTextMissionAndEnergy() {
    GameManager& gm = GameManager::Get();
    const int stage = gm.stage;
    if (auto* m = textMission.Get()) {
        m->SetNameMission(stage);
        m->SetTextChallenge(stage, 0);
    }
    _stageInfo = DataController::Get().GetStageInfoByIDStage(stage);
    // A stage without a record costs 0. The figure kept here is the one that the start and raid
    // checks compare with the heroes' energy, so it must be recomputed whenever stage or
    // difficulty changes.
    energyStg = _stageInfo ? _stageInfo->EnergyCost(gm.key_EasyHardHelll) : 0;
    if (auto* t = textNumberEnergy.Get()) t->SetText(std::to_string(energyStg));
    if (auto* info = _infoStage.Get()) info->SetDataStage(stage);
    DrawStageHeader();
}

void WindowStageController::DrawStageHeader() {
    const GameManager& gm = GameManager::Get();
    // Both numbers are shown counting from one: stage 27 on map 2 reads as map 3, stage 27 % 12 +
    // 1 = 4.
    if (auto* t = textStageName.Get())
        t->SetKey("UIText/txt_AUI_StageOfMap",
                  {std::to_string(idMap + 1), std::to_string(gm.stage % 12 + 1)});
    const int stars = campaign::Stars(gm, gm.key_EasyHardHelll, gm.stage);
    for (size_t i = 0; i < starStages.size(); ++i)
        if (engine::GameObject* o = starStages[i].Get())
            if (auto* p = o->GetComponent<engine::Panel>())
                p->SetStyle(static_cast<int>(i) < stars ? "star" : "starEmpty");
}

void WindowStageController::OnclickMissChallenge(int idMC) {
    if (!campaign::ChallengeTabAllowed(idMC, GameManager::Get().key_EasyHardHelll)) {
        ShowNotifice(campaign::kNoticeNoChallengeOnNormal, 0);
        return;
    }
    for (size_t i = 0; i < TitleMissChallenge.size(); ++i) {
        engine::GameObject* tab = TitleMissChallenge[i].Get();
        if (!tab) continue;
        const bool chosen = static_cast<int>(i) == idMC;
        if (auto* p = tab->GetComponent<engine::Panel>()) p->SetStyle(chosen ? "tabOn" : "tab");
        if (auto* b = tab->GetComponent<engine::Button>()) b->SetInteractable(!chosen);
    }
    for (size_t i = 0; i < DesMissChallenge.size(); ++i)
        Show(DesMissChallenge[i], static_cast<int>(i) == idMC);
}

void WindowStageController::OnValueScrollChange() {}

// ---------------------------------------------------------------- cup chest

void WindowStageController::SetBonusStage() {
    const GameManager& gm = GameManager::Get();
    const int difficulty = gm.key_EasyHardHelll;
    if (difficulty < 0 || difficulty > 2) return;
    // Stars and the chest flag of the stage together give the state. NotCollectable shows only the
    // NotCollect object; Collectable shows Collect, with CupWin at y 100; any other state shows
    // CupWin alone at y 40.
    const auto state = campaign::ChestState(campaign::Stars(gm, difficulty, gm.stage),
                                            campaign::ChestFlag(gm, difficulty, gm.stage));
    Show(NotCollect, state == campaign::Chest::NotCollectable);
    Show(Collect, state == campaign::Chest::Collectable);
    Show(CupWin, state != campaign::Chest::NotCollectable);
    if (auto* rt = Rect(CupWin.Get()); rt && state != campaign::Chest::NotCollectable)
        rt->SetAnchoredPosition({-8, state == campaign::Chest::Collectable ? 100.f : 40.f});
}

void WindowStageController::OnclickReceiveBonusStage() {
    ShowModeBoard(false);
    engine::GameObject* cups = Make(kCupTemplate);
    if (!cups) return;
    if (auto* screen = cups->GetComponent<CollectCup>())
        screen->SetCup(GameManager::Get().stage, _stageInfo, gameObject());
    SetChild(cups);
    // SetBonusStage decides on CupWin anew, in AfterCollectBonus or at the next stage change, so
    // hiding it here lasts only until then. When the cup screen cannot be made, the method has
    // already returned and CupWin stays.
    Show(CupWin, false);
}

void WindowStageController::AfterCollectBonus() {
    SetBonusStage();
    EventManager::TriggerEvent("MissionSystem", 49, 1);
    for (auto& ref : arrStage)
        if (engine::GameObject* o = ref.Get())
            if (auto* b = o->GetComponent<StageController>()) b->SetNotiCup();
    if (GameManager::Get().Tutorial == kEnergyLessonStep) TutorialEnergy();
}

// ---------------------------------------------------------------- closing and picker slides

void WindowStageController::OnclickBack() {
    Close();
}

void WindowStageController::PreClose() {
    PlayUi("openDialog");
    tutorial_.Remove();
    if (_selectMap) _selectMap->CanClick();
}

void WindowStageController::CloseMotion(std::function<void()> closed) {
    // board3 and board4 go out as well, since the window may be closed with the team picker
    // showing. All slides last 0.25 s, so the button's end stands for the others, and without a
    // button closed is called directly.
    Slide(board.Get(), 0, -1600, 0.25f, true);
    Slide(board2.Get(), 0, 1800, 0.25f, true);
    Slide(board3.Get(), 0, -2000, 0.25f, true);
    Slide(board4.Get(), 0, kPotionBoardParkedX, 0.25f, true);
    engine::Tween t = Slide(btnStart.Get(), 1, -766, 0.25f, true);
    if (t.valid())
        t.WhenDone(std::move(closed));
    else
        closed();
}

void WindowStageController::SlidePickerIn() {
    // The picker's boards take the place of the stage boards: the first two leave to the sides
    // while board3 and board4 come in. numberStart is not touched here; ClickStartFirstTime sets
    // it before calling.
    Slide(board.Get(), 0, -1600, kSlideIn);
    Slide(board2.Get(), 0, 1600, kSlideIn);
    Slide(board3.Get(), 0, -350, kSlideIn);
    Slide(board4.Get(), 0, 570, kSlideIn);
    RedrawPicker();
    SetTextEnergyHero();
    SetTextPotion();
}

void WindowStageController::ClickStartFirstTime() {
    // From here CheckStart lets the next start tap through to the team and energy checks, and Back
    // closes the picker instead of the window, until OnclickClosePickHero sets 0 again.
    numberStart = 1;
    SlidePickerIn();
}

void WindowStageController::OnclickClosePickHero() {
    numberStart = 0;
    Slide(board.Get(), 0, -400, kSlideIn);
    Slide(board2.Get(), 0, 540, kSlideIn);
    Slide(board3.Get(), 0, -2000, kSlideIn);
    Slide(board4.Get(), 0, kPotionBoardParkedX, kSlideIn);
}

void WindowStageController::OnclickBattle() {
    Show(board3, true);
}

// ---------------------------------------------------------------- start and raid

void WindowStageController::OnclickStart() {
    ShowModeBoard(false);
    // The spend may only follow a passed check, as it does not test the energy itself. It also
    // stores the loading mode in the profile, which must be in place before the Loading scene
    // begins.
    if (Refused(stage_start::CheckStart(numberStart, energyStg))) return;
    stage_start::SpendStart(energyStg);
    if (!gameObject()->engine().scenes().LoadScene("Loading"))
        engine::Log::Error("stage window: the loading scene could not be loaded");
}

void WindowStageController::OnclickRaid() {
    if (Refused(stage_start::CheckRaid(energyStg))) return;
    stage_start::SpendRaid(energyStg);
    if (auto* t = textTicketRaid.Get()) t->SetText(std::to_string(GameManager::Get().totalTicketRaid));
    SetTextEnergyHero();
    SetTextPotion();
    engine::GameObject* raid = Make(kRaidTemplate);
    if (!raid) return;
    if (auto* result = raid->GetInterface<IWinRaid>())
        result->SetRaid(GameManager::Get().stage, _stageInfo, gameObject());
    SetChild(raid);
}

bool WindowStageController::Refused(const stage_start::Check& check) {
    // True means the tap is used up and the caller must stop without spending; only Go gives
    // false. The switch names each Step and has no default, so a compiler with switch warnings on
    // can point out a newly added one.
    switch (check.step) {
        case stage_start::Step::Go:
            return false;
        case stage_start::Step::NextVersion:
            ShowNotifice(stage_start::kNoticeNextVersion, 1);
            break;
        case stage_start::Step::SlidePicker:
            ClickStartFirstTime();
            break;
        case stage_start::Step::NoTicket:
            ShowTextNotice(stage_start::kRaidNoTicketKey);
            break;
        case stage_start::Step::TooFewStars:
            ShowTextNotice(stage_start::kRaidStarsKey);
            break;
        case stage_start::Step::FillTeam:
            // The rule put hero 0 in the empty team; the picker shows it.
            RedrawPicker();
            SetTextEnergyHero();
            break;
        case stage_start::Step::ShortOfEnergy:
            idHeroNotEnoughEnergy = check.heroShort;
            HandleShortage();
            break;
    }
    return true;
}

void WindowStageController::HandleShortage() {
    const stage_start::Shortage shortage = stage_start::ShortageFor(idHeroNotEnoughEnergy);
    if (shortage.shopPrompt) {
        Show(NotiShop, true);
        return;
    }
    engine::GameObject* dialog = Make(kEnergyDialogTemplate);
    if (!dialog) return;
    if (auto* energy = dialog->GetComponent<NotificeEnergy>()) {
        energy->windowStageCon = this;
        energy->idHr = idHeroNotEnoughEnergy;
        energy->numberBottle = shortage.bottles;
    }
    SetChild(dialog);
}

void WindowStageController::OnclickOkGoShop() {
    Show(NotiShop, false);
    // Until the shop is built, the numbered "coming soon" notice says so instead of closing on nothing.
    if (!gameObject()->engine().resources().LoadTemplate(ResourcePath::ToContent(kShopTemplate))) {
        ShowNotifice(kComingSoonNotice, 1);
        return;
    }
    if (engine::GameObject* shop = Make(kShopTemplate)) {
        // The shop opens on its gem tab.
        if (auto* tabs = shop->GetInterface<ITabScreen>()) tabs->OpenOnTab(kShopGemTab);
        SetChild(shop);
    }
}

void WindowStageController::OnclickNoShop() {
    Show(NotiShop, false);
}

void WindowStageController::OnclickModify() {
    ShowModeBoard(false);
    SlidePickerIn();
}

void WindowStageController::OnclickShopPotion() {
    ShowModeBoard(false);
    if (engine::GameObject* shop = Make(kPotionShopTemplate)) SetChild(shop);
}

// ---------------------------------------------------------------- team energy and potions

void WindowStageController::SetTextEnergyHero() {
    if (PickHero* picker = _pickhero.Get()) picker->SetTextEnergyHero();
    if (auto* t = textBottles.Get()) t->SetText(std::to_string(GameManager::Get().totalEnergy));
}

void WindowStageController::SetAgainAfterRaid() {
    if (auto* t = textTicketRaid.Get()) t->SetText(std::to_string(GameManager::Get().totalTicketRaid));
    SetTextEnergyHero();
    SetTextPotion();
}

void WindowStageController::OnclickPotion(int k) {
    // ChoosePotion toggles, so a second tap on a chosen potion drops it; nothing is redrawn on
    // refusal because nothing has changed.
    if (!stage_start::ChoosePotion(k)) {
        ShowTextNotice("UIText/txt_dialog_noti_notEnoughMaterial");
        return;
    }
    SetTextPotion();
}

void WindowStageController::SetTextPotion() {
    const GameManager& gm = GameManager::Get();
    for (size_t k = 0; k < potionSlots.size(); ++k) {
        PotionSlotView* slot = potionSlots[k].Get();
        if (!slot) continue;
        // Both profile lists may be shorter than the row of slots: a slot beyond
        // numberPotionSupport shows 0 held, and one beyond idPotionSupport counts as not chosen,
        // as does an entry of -1.
        const int held = k < gm.numberPotionSupport.size() ? gm.numberPotionSupport[k] : 0;
        const bool chosen = k < gm.idPotionSupport.size() && gm.idPotionSupport[k] != -1;
        slot->Show(held, chosen);
        if (auto* p = slot->gameObject()->GetComponent<engine::Panel>())
            p->SetStyle(chosen ? "tabOn" : "card");
    }
}

// ---------------------------------------------------------------- energy countdown

void WindowStageController::CheckEnergyCountDown() {
    // Before tutorial step 6 no countdown starts on enabling; EnergyComeBack starts it during the
    // lesson. CatchUpProfile has to come before the ticking, because its result is the value that
    // the ticks carry on from.
    if (GameManager::Get().Tutorial < 6) return;
    timeCDEnergy = hero_energy::CatchUpProfile(services::Platform::Get().clock());
    SetTextEnergyHero();
    RunTimeInvokeEnergy();
}

void WindowStageController::RunTimeInvokeEnergy() {
    // Stopping the earlier repeat first keeps a single one running; two would tick the countdown
    // twice a second.
    if (energyInvoke_ >= 0) CancelInvoke(energyInvoke_);
    energyInvoke_ = InvokeRepeating([this] { RunTimeSingleEnergy(); }, 0, 1);
}

void WindowStageController::RunTimeSingleEnergy() {
    // The count normally falls, so a higher value means a new period has begun and the energy
    // figures may have changed. Going from 40 to 39 redraws only the time and the fill.
    const int before = timeCDEnergy;
    timeCDEnergy = hero_energy::CountdownTickProfile(timeCDEnergy, services::Platform::Get().clock());
    if (timeCDEnergy > before) SetTextEnergyHero();
    SetTextAndClipEnergy();
}

void WindowStageController::SetTextAndClipEnergy() {
    if (auto* t = textTimeEnergy.Get()) t->SetText(hero_energy::CountdownText(timeCDEnergy));
    if (auto* img = clipCDEnergy.Get()) img->SetFillAmount(hero_energy::CountdownFill(timeCDEnergy));
}

// ---------------------------------------------------------------- notices and placing

engine::GameObject* WindowStageController::Make(const char* path) {
    engine::GameObject* original =
        gameObject()->engine().resources().LoadTemplate(ResourcePath::ToContent(path));
    if (!original) {
        engine::Log::Warning("stage window: no template '{}'", path);
        return nullptr;
    }
    // The copy is made without a parent, so each caller hands it to SetChild, after filling in any
    // data it needs.
    return engine::Instantiate(original);
}

void WindowStageController::SetChild(engine::GameObject* child) {
    campaign::PlaceChild(child, pointParent.Get() ? pointParent.Get() : gameObject());
}

void WindowStageController::ShowNotifice(int type, int typeNoti) {
    NotificeController::Open(
        Noti, pointParent.Get() ? pointParent.Get() : gameObject(), type,
        typeNoti != 0 ? NotificeController::Kind::Dialog : NotificeController::Kind::Banner);
}

void WindowStageController::ShowTextNotice(const std::string& key) {
    NotificeController::OpenText(Noti, pointParent.Get() ? pointParent.Get() : gameObject(),
                                 services::Platform::Get().localization().Get(key), 0, 0);
}

// ---------------------------------------------------------------- tutorial

void WindowStageController::PostShow() {
    shown_ = true;
    TutorialCheck();
}

void WindowStageController::TutorialCheck() {
    // Called from PostShow and from the last build step, whose order is not fixed: with 12 slots
    // at 0.05 s the last button comes at 0.55 s, as long as the opening slide. Whichever call
    // comes second finds both flags set, and the open() test keeps a rebuilt list from opening a
    // lesson over one that is still up.
    if (!built_ || !shown_ || tutorial_.open()) return;
    switch (campaign::WindowTutorialOf(GameManager::Get().Tutorial)) {
        case campaign::WindowTutorial::Start:
            return TutorialStart();
        case campaign::WindowTutorial::Cup:
            return TutorialCup();
        case campaign::WindowTutorial::None:
            return;
    }
}

engine::GameObject* WindowStageController::TutorialParent() const {
    return pointParent ? pointParent.Get() : gameObject();
}

void WindowStageController::TutorialStart() {
    // This can be reached through OnTutorialOperation with an earlier lesson still open, so that
    // one is removed before Open. The sub-step is written only once Open has succeeded.
    tutorial_.Remove();
    GameManager& gm = GameManager::Get();
    engine::GameObject* start = btnStart.Get();
    if (!start || !tutorial_.Open(TutorialParent(), gameObject(), "stage window")) return;
    gm.TutorialNoSave = campaign::StartTutorialSubStep(gm.Tutorial);
    tutorial_.PlaceAt(start);
    tutorial_.Lift(start);
    if (gm.Tutorial == 1) {
        tutorial_.hand()->HideHand();
        if (tutorial_.Tip(TutorialParent(), kTipStart, kTipStartPicture)) tutorial_.TipPartsInto();
    } else if (tutorial_.Tip(TutorialParent(), kTipStart, -1)) {
        tutorial_.TipInto();
    }
}

void WindowStageController::TutorialCup() {
    // Selecting the first slot redraws the chest for that stage through SetBonusStage, so the test
    // of collect below sees the first stage's state and not that of the stage picked on opening.
    changeStage(0);
    GameManager& gm = GameManager::Get();
    engine::GameObject* collect = Collect.Get();
    if (!collect || !collect->activeInHierarchy()) {
        // No chest to collect (the first stage was won with fewer than five stars): the lesson of the
        // chest and its energy is passed over, and the step goes on to the second stage's start.
        gm.Tutorial = kEnergyLessonStep;
        // The sub-step is derived from the new step, so Tutorial is set first; changeStage(1)
        // likewise comes before TutorialStart, so that the start button already stands for the
        // second stage.
        gm.TutorialNoSave = campaign::StartTutorialSubStep(gm.Tutorial);
        changeStage(1);
        TutorialStart();
        return;
    }
    if (!tutorial_.Open(TutorialParent(), gameObject(), "stage window")) return;
    gm.TutorialNoSave = campaign::kCupTutorialSubStep;
    tutorial_.PlaceAt(collect);
    tutorial_.Lift(collect);
    tutorial_.Raise(CupWin.Get(), kCupWinIndex);
    tutorial_.hand()->HideHand();
    if (tutorial_.Tip(TutorialParent(), kTipCup, kTipCupPicture, {kTipCupX, 0})) tutorial_.TipPartsInto();
}

void WindowStageController::TutorialEnergy() {
    Slide(board.Get(), 0, -1600, kSlideIn);
    Slide(board2.Get(), 0, 1600, kSlideIn);
    // board3 is put straight at the place SlidePickerIn would slide it to, keeping its y, so it
    // has arrived before the tutorial is opened and EnergyOfHero raised.
    if (auto* rt = Rect(board3.Get())) rt->SetAnchoredPosition({-350, rt->anchoredPosition().y});
    if (!tutorial_.Open(TutorialParent(), gameObject(), "stage window")) return;
    tutorial_.hand()->HideHand();
    ITutorialTip* tip = tutorial_.Tip(TutorialParent(), kTipEnergy, kTipEnergyPicture);
    if (tip) {
        tutorial_.TipPartsInto();
        tip->SetStageWindow(gameObject());
    }
    // The team's energy stands out of the dim background, under the tips that speak of it.
    tutorial_.Raise(EnergyOfHero.Get(), kEnergyIndex);
}

void WindowStageController::BtnStartComback() {
    tutorial_.PutBack(btnStart.Get());
}

void WindowStageController::BtnCollectAndCupBack() {
    // Both are put back first, because changeStage may show, hide and move them through
    // SetBonusStage for the second stage.
    tutorial_.PutBack(CupWin.Get());
    tutorial_.PutBack(Collect.Get());
    changeStage(1);
}

void WindowStageController::EnergyComeBack() {
    // The highlight passes from the team's energy to the bottles, and the countdown is started
    // directly because CheckEnergyCountDown refuses it before step 6.
    tutorial_.PutBack(EnergyOfHero.Get());
    tutorial_.Raise(bottleEnergy.Get(), kBottleIndex);
    RunTimeInvokeEnergy();
}

void WindowStageController::PotionEnergyComeBack() {
    tutorial_.PutBack(bottleEnergy.Get());
}

void WindowStageController::OnTutorialOperation(TutorialOperation op, int) {
    switch (op) {
        case TutorialOperation::BtnStartComback:
            return BtnStartComback();
        case TutorialOperation::BtnCollectAndCupBack:
            return BtnCollectAndCupBack();
        case TutorialOperation::EnergyComeBack:
            return EnergyComeBack();
        case TutorialOperation::PotionEnergyComeBack:
            return PotionEnergyComeBack();
        case TutorialOperation::TutorialStart:
            return TutorialStart();
        default:
            engine::Log::Error("stage window: no tutorial step {}", TutorialOperationName(op));
    }
}

ENGINE_COMPONENT(WindowStageController);
ENGINE_METHOD(WindowStageController, OnPickMode);
ENGINE_METHOD(WindowStageController, OnclickChangeMode);
ENGINE_METHOD(WindowStageController, OnclickMissChallenge);
ENGINE_METHOD(WindowStageController, OnclickReceiveBonusStage);
ENGINE_METHOD(WindowStageController, OnclickBack);
ENGINE_METHOD(WindowStageController, OnclickStart);
ENGINE_METHOD(WindowStageController, OnclickClosePickHero);
ENGINE_METHOD(WindowStageController, ClickStartFirstTime);
ENGINE_METHOD(WindowStageController, OnclickRaid);
ENGINE_METHOD(WindowStageController, OnclickOkGoShop);
ENGINE_METHOD(WindowStageController, OnclickNoShop);
ENGINE_METHOD(WindowStageController, OnclickModify);
ENGINE_METHOD(WindowStageController, OnclickShopPotion);
ENGINE_METHOD(WindowStageController, OnclickBattle);
ENGINE_METHOD(WindowStageController, OnclickPotion);
ENGINE_METHOD(WindowStageController, OnValueScrollChange);
