/*
 * Sets up a campaign battle and brings it to its first wave. Awake captures the request and wires
 * up the calculator and spawner, then Start runs a fixed sequence in which each step uses what the
 * one before left in _team, _challenges and the GameManager lists. The walk-in uses count as the
 * number of heroes still on their way, and the last arrival in CompleteStart opens the ready
 * phase, which ends by clearing isReadyGo. Pick-up events are handed on to TeamPickups, and
 * DumpJson reads the same state without changing it.
 */
#include "flow/modes/UIGamePlayTest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/behaviours/CollectAllItems.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/TeamHud.h"
#include "flow/loot/DropAllGamePlay.h"
#include "flow/loot/Drops.h"
#include "flow/loot/Runes.h"
#include "flow/setup/BattleDump.h"
#include "flow/setup/BattleExperience.h"
#include "flow/setup/BattleServices.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/HeroLoadout.h"
#include "flow/setup/ReadyPhase.h"
#include "flow/setup/ResetStaticInGamePlay.h"
#include "flow/setup/RunReadyGo.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "flow/setup/SetTalent.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "flow/setup/TeamPet.h"
#include "flow/setup/TeamPickups.h"
#include "flow/setup/UIMissionChallenge.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/MapNames.h"
#include "game/profile/GameManager.h"
#include "game/profile/StageMissionTables.h"

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Character::IPlayerInput;

namespace {

constexpr int kCompanion = BattleExperience::kCompanion;

}  // namespace

// Neighbouring lanes overlap, since they are 11 wide but 9.2 apart: wave 0 spans x -5.5 to 5.5,
// wave 1 spans 3.7 to 14.7. Heroes are enlisted with the lane of wave 0.
BattleTeam::Bound2D UIGamePlayTest::WaveArea(int k) {
    constexpr float kHalfWidth = 5.5f, kYLow = -2.8f, kYHigh = 1.4f;
    const float x0 = static_cast<float>(k) * kWaveSpacing;
    return {x0 - kHalfWidth, x0 + kHalfWidth, kYLow, kYHigh};
}

// The HUD and tutorial fields are visited by their own helpers, so a new field of those groups
// belongs there. timeBattle is visited here because Start copies it into curTimeBattle, which is
// the value that counts down.
void UIGamePlayTest::Fields(engine::FieldVisitor& f) {
    f("_DataHrGP", _DataHrGP);
    f("_SpawnEnemy", _SpawnEnemy);
    f("_RunReadyGo", _RunReadyGo);
    f("_joystick", _joystick);
    f("pointBG", pointBG);
    f("pointMid", pointMid);
    f("_cam1", _cam1);
    f("_textTime", _textTime);
    f("_textStage", _textStage);
    f("_textNameMap", _textNameMap);
    f("TextLevelHero", TextLevelHero);
    f("btnSetting", btnSetting);
    f("_MissionGP", _MissionGP);
    f("btnMission", btnMission);
    f("ImageAutoAttackMode", ImageAutoAttackMode);
    f("ImageAutoSkillMode", ImageAutoSkillMode);
    f("timeBattle", timeBattle);
    HudFields(f);
    f("_setTalent", _setTalent);
    TutorialFields(f);
}

void UIGamePlayTest::Awake() {
    _request = BattleRequest::Current();  // the one the battle's set-up captured as the scene woke
    // The calculator keeps working with the address of the member, so SetChallenge must go on
    // changing _challenges in place; replacing the object would leave the calculator with the old
    // one.
    if (auto* calc = _DataHrGP.Get()) calc->SetCampaign(&_challenges);
    if (auto* spawner = _SpawnEnemy.Get()) spawner->SetController(this);
}

// The _listening flag pairs this with OnDisable: a second enable registers nothing twice, and a
// disable without an enable removes nothing. Every listener added here needs its counterpart
// there, built from the same object and method.
void UIGamePlayTest::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &UIGamePlayTest::ActorDeath));
    BattleEvents::Listen(BattleEvents::Key::END_DEATH_ANIMATION,
                         BattleEvents::ObjectIdHandler(this, &UIGamePlayTest::OnEndDeathAnimation));
    ListenHud(true);
    EventManager::RegisterListener("EatRune", EventManager::Listener(this, &UIGamePlayTest::BuffRune));
    EventManager::RegisterListener("EatFruit", EventManager::Listener(this, &UIGamePlayTest::EatFruit));
    _listening = true;
}

void UIGamePlayTest::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &UIGamePlayTest::ActorDeath));
    BattleEvents::Unlisten(BattleEvents::Key::END_DEATH_ANIMATION,
                           BattleEvents::ObjectIdHandler(this, &UIGamePlayTest::OnEndDeathAnimation));
    ListenHud(false);
    EventManager::RemoveListener("EatRune", EventManager::Listener(this, &UIGamePlayTest::BuffRune));
    EventManager::RemoveListener("EatFruit", EventManager::Listener(this, &UIGamePlayTest::EatFruit));
    _listening = false;
}

void UIGamePlayTest::OnDestroy() {
    // The store is a member and dies with the controller, so the item manager must let go of it
    // first. The comparison leaves a store alone that somebody else has set in the meantime.
    if (auto* items = Framework::Items::ItemManager::DoesInstanceExist();
        items && items->ExperienceStore() == &_experienceStore)
        items->SetExperienceStore(nullptr);
    // These lists belong to GameManager and outlive the scene, so they are emptied before the next
    // battle can meet this one's actors.
    GameManager::Get().AllEnemies.clear();
    GameManager::Get().AllRavude.clear();
    // The section's callback captures this, so it has to go before the controller does. Zero means
    // that no section is registered.
    if (_dumpSection != 0) {
        if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
            driver->RemoveDumpSection(_dumpSection);
        _dumpSection = 0;
    }
}

// The order of the steps matters: templates before heroes, challenges before heroes, heroes before
// the HUD and the team talents. Moving a step means checking what it reads.
void UIGamePlayTest::Start() {
    _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        "campaign", [this] { return DumpJson(); });
    ResetStaticInGamePlay::ResetStatic();
    LoadHeroTemplates();
    crrStage = _request.stage;
    _stageInfo = DataController::Get().GetStageInfoByIDStage(crrStage);
    SetSound();
    InstanceBg();
    // The heroes are computed with the battle copies of the talents: filled first, then zeroed by a
    // challenge that forbids talents.
    SetTalent::FillBattleCopies();
    SetChallenge();
    BattleServices::BindEnemyRoster();
    if (auto* items = Framework::Items::ItemManager::DoesInstanceExist())
        items->SetExperienceStore(&_experienceStore);
    InstancePlayerNormal();
    // The silence needs placed heroes, so it comes after InstancePlayerNormal. The companion joins
    // one step later and is therefore not among those silenced here.
    SilenceTeam();
    checkTutorialDragon();
    BindHud();
    // Runs once the companion has had its chance to join, so that the list of team objects is
    // complete, and before the battle copies of the talents are filled again.
    if (auto* talents = _setTalent.Get()) talents->SetTalentRavude(_team.Objects());
    curTimeBattle = timeBattle;
    SetValueSkillTreeFake();
    SetTextMapAndStage();
    SetTextLevel();
    SetTextTime();
    // Both auto toggles stay hidden through the walk-in and the ready phase; EndReadyGo shows
    // them.
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(false);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(false);
    // A normal stage begins with the walk-in, which leads through CompleteStart to the ready
    // phase. A negative stage has no walk-in and gets the scripted opening if FirstBattle() holds.
    if (crrStage >= 0)
        MovePlayerStart();
    else if (FirstBattle())
        Tutorial1();
    if (crrStage >= 0 && GameManager::Get().Tutorial == 5) TutorialTalkDragon();  // the companion comes in
    GameManager::Get().LogLevelStart(_request.LevelIndex());
}

// ---------------------------------------------------------------------------------------- set-up

void UIGamePlayTest::LoadHeroTemplates() {
    // One empty entry per known hero, indexed by hero id. Heroes that are not loaded keep an empty
    // entry, which the placing code skips.
    AllPlayer.assign(GameManager::Get().levelHero.size(), {});
    auto load = [this](int h) { BattleStage::LoadHeroTemplate(gameObject()->engine(), AllPlayer, h); };
    if (GameManager::Get().Tutorial < 8) {
        if (auto* b = btnSetting.Get()) b->SetActive(false);
        // Until step 8 heroes 0 to 4 are loaded whether they are in the team or not. The team loop
        // then takes ids above 4, which avoids loading one twice and also passes over the empty
        // slots marked -1.
        for (int h = 0; h <= 4; ++h) load(h);
        for (int h : _request.team)
            if (h > 4) load(h);
    } else {
        for (int h : _request.team)
            if (h != -1) load(h);
        // The companion's template is needed while the flag is 0 or 1. CompleteStart moves it from
        // 1 to 2, after which later battles load the companion only if it is in the team.
        if (GameManager::Get()._saveSupportStartGame <= 1) load(kCompanion);
    }
}

void UIGamePlayTest::SetSound() {
    static constexpr const char* kMapMusic[] = {"Map0_N", "Map1_N", "Map2_N", "Map3_N", "Map4_N"};
    const int map = crrStage / 12;  // the tutorial's negative stage gives map 0
    // Twelve stages share a track: stage 59 gives map 4 and "Map4_N", while stage 60 gives map 5,
    // which is past the list and falls back to "Map0".
    BattleStage::PlayMusic(gameObject()->engine(), map >= 0 && map < 5 ? kMapMusic[map] : "Map0");
}

void UIGamePlayTest::InstanceBg() {
    // Stages below 60 have a background each, 60 to 71 share one, and so do all from 72 on. Stage
    // 65 gives "BgGP/60", stage 80 gives "BgGP/72" and a negative stage gives "BgGP/0".
    int n = crrStage < 0 ? 0 : crrStage;
    if (n >= 72)
        n = 72;
    else if (n >= 60)
        n = 60;
    _background = "BgGP/" + std::to_string(n);
    BattleStage::InstanceBackground(gameObject()->engine(), _background, pointBG.Get());
}

// Places the requested heroes in consecutive team entries, so a team slot and its entry can
// differ. With the team {-1, 3, 0}, hero 3 takes entry 0 at y -0.3 and becomes the leader, and
// hero 0 takes entry 1 at y -1.5.
void UIGamePlayTest::InstancePlayerNormal() {
    _team.Clear();
    const auto& team = _request.team;
    std::vector<Actor*> fielded;
    Actor* leader = nullptr;
    for (size_t i = 0; i < team.size(); ++i) {
        const int h = team[i];
        if (h == -1) continue;
        // The hero rows, bars and the HUD have three entries: a further hero is not placed.
        if (_team.Full()) break;
        engine::GameObject* prefab =
            h >= 0 && static_cast<size_t>(h) < AllPlayer.size() ? AllPlayer[h].Get() : nullptr;
        // An id without a template or a record costs its slot and not the battle: the hero is
        // skipped and the next one takes the row.
        if (!prefab || !DataController::Get().GetHeroByID(h)) {
            engine::Log::Warning(
                "UIGamePlayTest: team slot {} holds hero {} without a template or record; skipped", i, h);
            continue;
        }
        // The hero is not in the team yet, so Count() is the index of the entry it is about to get
        // and selects the matching row.
        engine::GameObject* hero =
            BattleTeam::Spawn(gameObject()->engine(), prefab, {-5.5f, posY[_team.Count()], 0}, true);
        if (!hero) continue;
        Actor* actor = hero->GetInterface<Actor>();
        const int k = JoinTeam(hero, actor, h);
        // GiveItems gets no hero id and works from what the calculator holds, so it must follow
        // JoinTeam, whose SetDataHero call has just set the calculator up for this hero.
        if (_DataHrGP) HeroLoadout::GiveItems(*actor, *_DataHrGP);
        fielded.push_back(actor);
        // The first hero placed is the one the player steers; the input of the others is switched
        // off for now. CompleteStart settles control for the fight through Release.
        if (k != 0) {
            actor->PlayerInput()->SetActive(false);
        } else {
            _PlayerMain = hero;
            leader = actor;
            actor->PlayerInput()->SetActive(true);
        }
    }
    // The pet is spawned after the loop because it needs the whole list. The leader is null if no
    // hero could be placed.
    team_pet::SpawnEquipped(fielded, leader);
}

int UIGamePlayTest::JoinTeam(engine::GameObject* hero, Actor* actor, int idHero) {
    const int k = _team.Add(hero, idHero);
    BindHeroInput(actor);
    SetDataHero(hero, idHero, false);
    // The gold percentage is read from the calculator, so this has to come after SetDataHero has
    // computed this hero; earlier it would be the previous hero's value.
    if (auto* collector = hero->GetComponentInChildren<CollectAllItems>(true)) {
        collector->_UIGamePlay = gameObject();
        collector->percentGold = _DataHrGP ? _DataHrGP->percentGold : 0;
    }
    BattleTeam::Enlist(hero, *actor, WaveArea(0));
    return k;
}

// At step 5 the companion appears on the field at x 1 for its dialogue. From step 6 on, while the
// flag is 0 or 1, it starts at x -5.5 with the team, in the next free row: with two heroes placed
// that is posY[2], 0.9.
void UIGamePlayTest::checkTutorialDragon() {
    if (GameManager::Get().Tutorial == 5 && crrStage >= 0) {
        InstanceDragon({1, -1.25f, 0});
        return;
    }
    if (GameManager::Get().Tutorial >= 6 &&
        (GameManager::Get()._saveSupportStartGame == 0 || GameManager::Get()._saveSupportStartGame == 1))
        InstanceDragon({-5.5f, _team.Full() ? 0 : posY[_team.Count()], 0});
}

void UIGamePlayTest::InstanceDragon(engine::Vector3 position) {
    // The companion fights in a free row only: never as a fourth hero.
    if (_team.Full()) return;
    engine::GameObject* prefab =
        static_cast<size_t>(kCompanion) < AllPlayer.size() ? AllPlayer[kCompanion].Get() : nullptr;
    if (!prefab || !DataController::Get().GetHeroByID(kCompanion)) return;
    // The companion is set up by hand and not through JoinTeam: its input is not bound, its
    // collector is not configured, and it gets no items. Passing true to SetDataHero also leaves
    // out the skin.
    engine::GameObject* dragon = BattleTeam::Spawn(gameObject()->engine(), prefab, position, false);
    if (!dragon) return;
    Actor* actor = dragon->GetInterface<Actor>();
    _team.Add(dragon, kCompanion);
    _dragon = actor;
    SetDataHero(dragon, kCompanion, true);
    BattleTeam::Enlist(dragon, *actor, WaveArea(0));
    actor->PlayerInput()->SetActive(false);
}

// Computes the hero's figures in the shared calculator and then copies them to the actor. The
// checks run left to right, so Apply is reached only after SetDataInfo has succeeded for this id,
// and the skill levels and skin only after Apply has.
void UIGamePlayTest::SetDataHero(engine::GameObject* hero, int idHr, bool isCheck) {
    Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
    SetDataRavudeGamePlay* calc = _DataHrGP.Get();
    if (!actor || !calc || !calc->SetDataInfo(idHr) || !HeroLoadout::Apply(*actor, *calc)) return;
    HeroLoadout::ApplySkillLevels(*actor, *calc, isCheck);
    if (!isCheck) HeroLoadout::ApplySkin(*actor, *calc);
}

void UIGamePlayTest::SetChallenge() {
    // Cleared before arming, so nothing from an earlier call remains if this stage or difficulty
    // arms fewer challenges.
    _challenges = {};
    _challenges.ArmStage(StageMissionTables::idChallenge, StageMissionTables::conditionChallenge, crrStage,
                         _request.difficulty);
    if (auto* drops = gameObject()->GetComponent<DropAllGamePlay>())
        drops->isNotGhost = _challenges.isNotGhost;
    if (_challenges.noTalents) {
        // The heroes' starting stats and the team talents count no talents; later computations do.
        GameManager& gm = GameManager::Get();
        // Filling with zeros keeps the lists at their size, so lookups by talent index still work.
        // SetValueSkillTreeFake brings the real levels back once the heroes and team talents are
        // done.
        for (auto* levels : {&gm.levelTalentAtkFake, &gm.levelTalentDefFake, &gm.levelTalentSupportFake})
            std::fill(levels->begin(), levels->end(), 0);
    }
}

void UIGamePlayTest::SilenceTeam() {
    if (_challenges.silenceSeconds <= 0) return;
    engine::GameObject* silence = gameObject()->engine().resources().LoadTemplate("status/Status_Silence");
    if (!silence) return;
    for (int k = 0; k < _team.Count(); ++k) {
        Actor* a = ActorAt(k);
        if (!a || Fallen(k)) continue;
        // The status is added first and its length set afterwards, from the challenge's seconds.
        // AddStatus may return null, in which case that hero is passed over.
        if (Framework::Status::BaseStatus* s = a->StatusEngine()->AddStatus(gameObject(), -1, silence, true))
            s->SetDuration(_challenges.silenceSeconds);
    }
}

// Undoes the zeroing of SetChallenge. Called any earlier in Start, it would let the starting stats
// or team talents count talents that the challenge forbids.
void UIGamePlayTest::SetValueSkillTreeFake() {
    SetTalent::FillBattleCopies();
}

void UIGamePlayTest::SetTextMapAndStage() {
    // The first battle is on no map: its banner names the tutorial.
    if (crrStage < 0) {
        if (_textStage) _textStage->SetKey(kTutorialBannerKey);
        if (auto* t = _textNameMap.Get()) t->SetText("");
        return;
    }
    const int stage = crrStage;
    // Stages count from 0 and the banner from 1 within each map: stage 13 shows "Stage 2:" with
    // the name of map 1.
    if (_textStage) _textStage->SetText("Stage " + std::to_string(stage % 12 + 1) + ":");
    const std::string key = CampaignMapNameKey(stage / 12);
    // An empty key leaves the label's text as it is.
    if (auto* t = _textNameMap.Get(); t && !key.empty()) t->SetKey(key);
}

void UIGamePlayTest::SetTextLevel() {
    const auto& team = _request.team;
    for (size_t k = 0; k < TextLevelHero.size(); ++k) {
        engine::Text* t = TextLevelHero[k].Get();
        if (!t) continue;
        // Labels follow the request's team slots. An empty slot, a slot past the end of the team,
        // or an id outside the level list shows level 1.
        const int h = k < team.size() ? team[k] : -1;
        const int level = h >= 0 && static_cast<size_t>(h) < GameManager::Get().levelHero.size()
                              ? GameManager::Get().levelHero[h]
                              : 1;
        t->SetText(std::to_string(h == -1 ? 1 : level));
    }
}

void UIGamePlayTest::SetTextTime() {
    if (auto* clock = _timeText.Get()) clock->SetTextTime(curTimeBattle);
    if (!_textTime) return;
    // The cast drops the fraction, so 299.7 s shows as 04:59, and the full 300 s shows as 05:00.
    const int s = static_cast<int>(curTimeBattle);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    _textTime->SetText(text);
}

// ---------------------------------------------------------------------------------------- walk-in

void UIGamePlayTest::MovePlayerStart() {
    // During the loop count is the row to fill next; afterwards it is the number of heroes
    // CompleteStart still has to wait for.
    count = 0;
    for (int k = 0; k < _team.Count(); ++k) {
        Actor* actor = ActorAt(k);
        if (!actor || Fallen(k)) continue;
        BattleTeam::HoldForWalk(*actor, false, nullptr);
        // The first living hero walks to x 0 and the others to x -1. Rows are taken by count and
        // not by k, so a missing or fallen hero leaves no gap in the formation.
        WalkTo(actor, {posX[0] + (count == 0 ? 1.0f : 0.0f), posY[count], 0}, false);
        ++count;
    }
    // With nobody to walk, no arrival would ever report. Calling directly takes count from 0 to
    // -1, which passes the test in CompleteStart, so the battle still starts.
    if (count == 0) CompleteStart();
}

void UIGamePlayTest::WalkTo(Actor* actor, engine::Vector3 target, bool nextWave) {
    if (nextWave) BattleEvents::StartMovingNextWave(actor);
    // The routine runs over many frames and holds a Ref instead of the bare pointer, because the
    // hero may be gone before it arrives. The callback runs per hero, so the function it calls has
    // to do the counting.
    StartCoroutine(BattleTeam::WalkTo(engine::Ref<Actor>(actor), target, nextWave, [this, nextWave] {
        // A hero gone on the way counts as arrived.
        if (nextWave)
            InstanceWave();
        else
            CompleteStart();
    }));
}

void UIGamePlayTest::CompleteStart() {
    // Each arrival takes one off and the last one goes on: with three heroes count goes 2, 1, 0,
    // and the third call passes.
    if (--count > 0) return;
    _team.Release(_PlayerMain.Get(), GameManager::Get().isAuto, GameManager::Get().isAutoSkill);
    // At step 5 the companion's dialogue is still running, so the ready phase is not started here;
    // it begins once the companion has left.
    if (GameManager::Get().Tutorial == 5) return;
    // The companion has now had its battle. At 2 the flag no longer meets the conditions in
    // LoadHeroTemplates and checkTutorialDragon.
    if (GameManager::Get()._saveSupportStartGame == 1) GameManager::Get()._saveSupportStartGame = 2;
    RdGo();
}

void UIGamePlayTest::RdGo() {
    engine::Audio& audio = gameObject()->engine().Module<engine::Audio>();
    audio.PlayGroup("GamePlaySFX", "ready", 1);
    audio.PlayGroup("GamePlaySFX", "go", 1, 1.2f);
    // EndReadyGo is handed over as the callback for the end of the phase, while the spawner is
    // told right away, at its beginning.
    ReadyPhase::Start(*this, _RunReadyGo.Get(), [this] { EndReadyGo(); });
    if (auto* spawner = _SpawnEnemy.Get()) spawner->RunReadyGo();
}

void UIGamePlayTest::EndReadyGo() {
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(true);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(true);
    // The flag has been true since the controller was created, so the whole set-up and walk-in
    // count as not yet ready.
    isReadyGo = false;
}

void UIGamePlayTest::checkAuto(IPlayerInput* input) const {
    BattleTeam::ApplyAuto(input, GameManager::Get().isAuto, GameManager::Get().isAutoSkill);
}

void UIGamePlayTest::OnclickAutoMode() {
    // The first argument picks the mode: false for automatic attack, true for automatic skills, as
    // in the next method.
    TeamHud::ToggleAuto(false, _prefab.Get(), _PlayerMain.Get());
}

void UIGamePlayTest::OnclickAutoModeSkill() {
    TeamHud::ToggleAuto(true, _prefab.Get(), _PlayerMain.Get());
}

// ---------------------------------------------------------------------------------------- pick-ups

void UIGamePlayTest::BuffRune(const EventParam& param) {
    // The event carries a pointer to the rune, so there are two things to check: that the data
    // holds such a pointer at all, and that the pointer is not null.
    RuneController* const* found = EventParam::As<RuneController*>(param.data);
    if (!found || !*found) return;
    // TeamPickups decides what the rune does and calls back for the parts that belong to the
    // controller: healing by percent and showing a floating number.
    TeamPickups::Rune(
        *this, _team, **found, [this](Actor* hero, float percent) { BuffPercent(hero, percent); },
        [this](engine::Transform* at, engine::GameObject* text, float value) {
            InstanceText(at, text, value);
        });
}

void UIGamePlayTest::EatFruit(const EventParam& param) {
    Actor* const* actor = EventParam::As<Actor*>(param.data);
    if (actor && *actor) TeamPickups::Fruit(**actor, [this](Actor* hero, float p) { BuffPercent(hero, p); });
}

// ---------------------------------------------------------------------------------------- helpers, dump

void UIGamePlayTest::OnPickedUp(const std::string& tag, int amount, int text, engine::Transform*) {
    // Counts drops, not their worth: a pile of 50 coins adds 1 here and 50 to the credited sum
    // below.
    ++_picked[tag];
    // The sign is tested before the cast, since -1 would turn into a huge index. Valid indices are
    // 0 to 2, the size of the array.
    if (text >= 0 && amount > 0) _creditedByText[static_cast<size_t>(text)] += amount;
}

std::string UIGamePlayTest::DumpJson() const {
    using BattleDump::Rounded;
    using nlohmann::json;
    // The spawner may be absent; its figures then read 0, so the section keeps the same keys.
    const SpawnEnemiesTest* spawner = _SpawnEnemy.Get();
    json out;
    out["stage"] = crrStage;
    out["difficulty"] = _request.difficulty;
    out["wave"] = spawner ? spawner->countWave : 0;
    out["waves"] = spawner ? spawner->NumberWave() : 0;
    out["turn"] = spawner ? spawner->TurnsStarted() : 0;
    out["clock"] = Rounded(curTimeBattle);
    out["ready"] = isReadyGo;
    out["background"] = _background;
    out["heroes"] = BattleDump::Heroes(_team);
    out["pet"] = team_pet::Dump();
    out["enemies"] =
        BattleDump::Enemies(GameManager::Get().AllEnemies, spawner ? spawner->MonsterlevelAP : 0);
    out["controlledHero"] = ControlledHeroId();
    out["isAuto"] = GameManager::Get().isAuto;
    out["isAutoSkill"] = GameManager::Get().isAutoSkill;
    out["timeScale"] = Rounded(engine::Time::timeScale());
    json picked = json::object();
    // The map is sorted by tag, so the same loot is listed in the same order whatever order it was
    // picked up in.
    for (const auto& [tag, n] : _picked) picked[tag] = n;
    out["lootPicked"] = std::move(picked);
    json placed = json::object();
    if (const auto* drops = gameObject()->GetComponent<DropAllGamePlay>())
        for (const auto& [tag, n] : drops->Placed()) placed[tag] = n;
    out["lootPlaced"] = std::move(placed);
    // Drops that have landed and lie on the lane now, waiting for a hero.
    int lying = 0;
    for (const AllDrop* d : gameObject()->engine().FindObjectsOfType<AllDrop>())
        if (d->isActiveAndEnabled() && d->Landed()) ++lying;
    out["dropsLying"] = lying;
    // Coins come from GameManager's stage total, while gems and soul stones come from the
    // controller's own sums, at indices 1 and 2.
    out["coinsCredited"] = GameManager::Get().coinStage;
    out["gemsCredited"] = _creditedByText[1];
    out["soulsCredited"] = _creditedByText[2];
    out["bagItemsCredited"] = DataController::Get().ItemDropShow.size();
    json missions = json::array();
    // Guards the lookup in the mission table. Outside its range, as in the first battle, each
    // mission's kind is null but its done and progress values are still written.
    const bool staged = crrStage >= 0 && crrStage < StageMissionTables::kStageCount;
    for (size_t k = 0; k < 3; ++k)
        missions.push_back(
            {{"kind",
              staged ? json(StageMissionTables::idMission[static_cast<size_t>(crrStage)][k]) : json(nullptr)},
             {"done", isFinishMission[k]},
             {"progress", progressMissionGP[k]}});
    out["missions"] = std::move(missions);
    json talents = json::array();
    // Without a talent manager the list is simply empty.
    if (const auto* manager = Framework::Talents::TalentManager::DoesInstanceExist())
        for (const auto& t : manager->Talents())
            if (t) talents.push_back(t->gameObject()->name());
    out["talents"] = std::move(talents);
    out["challenges"] = _challenges.armed;
    // idHrControl is an index into the team, not a hero id. It is checked against the count
    // because the team may be empty.
    out["controlled"] = idHrControl < _team.Count() ? json(HeroIdAt(idHrControl)) : json(nullptr);
    out["outcome"] = _outcome.empty() ? json(nullptr) : json(_outcome);
    // A reason of 0 is a real one, the clock running out, so "none" is kept as -1 and the test is
    // for a negative value.
    out["reason"] = _loseReason < 0 ? json(nullptr) : json(_loseReason);
    out["tutorial"] = {{"step", GameManager::Get().Tutorial},
                       {"subStep", GameManager::Get().TutorialNoSave},
                       {"stop", GameManager::Get().isStop},
                       {"black", Rounded(a)}};
    return out.dump();
}

ENGINE_COMPONENT(UIGamePlayTest);
// Every method in the type's own file: a file of the library may start before this one.
ENGINE_METHOD(UIGamePlayTest, ShakeCamera);
// Some of these bodies are elsewhere, such as the camera hooks in CampaignCamera.cpp, so a method
// added there needs its entry here.
ENGINE_METHOD(UIGamePlayTest, ChangeViewCameraShake);
ENGINE_METHOD(UIGamePlayTest, SetSizeCamera);
ENGINE_METHOD(UIGamePlayTest, AddHpMax);
ENGINE_METHOD(UIGamePlayTest, OnclickPause);
ENGINE_METHOD(UIGamePlayTest, OnclickShowMission);
ENGINE_METHOD(UIGamePlayTest, OnclickAutoMode);
ENGINE_METHOD(UIGamePlayTest, OnclickAutoModeSkill);
