// The campaign controller's running battle and its end: the 300 s clock, the once-per-battle ghost, hero
// falls and the change of control, the end of a wave and the move to the next (the "let go" wait, the
// walk, the camera slide, the wave heal and toll), the experience of kills with its level-ups, the
// outcome decided once with its result screen, and the reports the stage-challenge tracker judges by.
#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/results/ICampaignResult.h"
#include "flow/setup/BattleExperience.h"
#include "flow/setup/BattleOutcome.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "flow/setup/StageMissionReports.h"
#include "framework/events/EventManager.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/INewMonsterCard.h"

using BrackwynGames::Util::ResourcePath;

using Framework::Character::Actor;
using Framework::Character::BattleEvents;

namespace {

constexpr int kCompanion = BattleExperience::kCompanion;

}  // namespace

// ---------------------------------------------------------------------------------------- running battle

void UIGamePlayTest::Update() {
    // The clock stands still once the outcome is decided, while isReadyGo is set and for a
    // negative crrStage.
    if (isWinLose || isReadyGo || crrStage < 0) return;
    curTimeBattle -= engine::Time::deltaTime();
    if (curTimeBattle <= 0) {
        curTimeBattle = 0;
        // Lose must run before the flag is set, since it returns at once when isWinLose is true
        // and no defeat would be shown. The flag is set again afterwards because Lose also returns
        // early on isStop, and the clock has to stop in that case too.
        Lose(kLoseClock);
        isWinLose = true;
    }
    SetTextTime();
    if (isWinLose) return;
    SpawnEnemiesTest* spawner = _SpawnEnemy.Get();
    if (!GameManager::Get().NextWave) {
        InstanceGhost();
    } else if (Actor* main = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr; main && spawner) {
        // The controlled hero cuts the wait short by walking far enough: with countWave 2 the line
        // lies at 1 * kWaveSpacing + 5.
        if (main->transform()->position().x >= static_cast<float>(spawner->countWave - 1) * kWaveSpacing + 5)
            EndWaitNextWave();
    }
}

void UIGamePlayTest::InstanceGhost() {
    if (crrStage == 83 || isHaveGhost) return;
    // Update calls this only while no wave move is pending, so the 40 seconds leave out the waits
    // and walks between waves.
    timeGhostBlack += engine::Time::deltaTime();
    if (timeGhostBlack <= 40) return;
    // Set before the spawner is looked up, so the draw happens once even if there is no spawner.
    isHaveGhost = true;
    const int r = engine::Random::Range(0, 100);
    if (auto* spawner = _SpawnEnemy.Get()) {
        // The white ghost is the rare one, at about one draw in twenty.
        if (r > 94)
            spawner->InstanceGhostWhite();
        else
            spawner->InstanceGhostBlack();
    }
}

// Team 1 is the enemy side; anything else is looked up in the hero team and ignored if it is not
// there. Falls are remembered by hero id, so a repeated report for the same hero neither adds to
// _maxHpDie again nor passes control a second time.
void UIGamePlayTest::ActorDeath(Actor* actor) {
    if (!actor) return;
    if (actor->TeamId() == 1) {
        // Every kill but the ghosts' gives experience (the loot roller's share of the work).
        if (actor->Id() != 200 && actor->Id() != 201) DeathEatExp();
        CheckList();
        return;
    }
    const int k = _team.IndexOf(actor->gameObject());
    if (k < 0 || std::find(listIdHero.begin(), listIdHero.end(), HeroIdAt(k)) != listIdHero.end()) return;
    listIdHero.push_back(HeroIdAt(k));  // a fall is handled once
    if (auto* h = actor->Health()) _maxHpDie += h->MaxHealth();
    bool anyStanding = false;
    for (int i = 0; i < _team.Count(); ++i)
        if (!Fallen(i) && i != k) anyStanding = true;
    if (!anyStanding) {
        // No hero is left to follow, so the camera is given the spawner's transform before the
        // defeat is declared.
        if (SpawnEnemiesTest* spawner = _SpawnEnemy.Get()) FollowOnCamera(spawner->transform());
        BattleEvents::AllRavudeDie();
        Lose(kLoseWipe);
        return;
    }
    if (_team.Object(k) == _PlayerMain.Get()) ChangeControl();
}

void UIGamePlayTest::ChangeControl() {
    if (_team.PassControl(idHrControl, _PlayerMain, GameManager::Get().isAuto,
                          GameManager::Get().isAutoSkill))
        DressControlled();
}

void UIGamePlayTest::OnEndDeathAnimation(int objectId) {
    // Only ids found among the enemies lead to a check; the end of a hero's death animation is
    // ignored.
    for (const auto& e : GameManager::Get().AllEnemies)
        if (e && e->GetInstanceID() == objectId) {
            CheckList();
            return;
        }
}

// Each call cancels the pending one and starts the second anew, so several deaths close together
// raise one event: calls at 0 s and 0.6 s give a single "EnemyKiller" at 1.6 s.
void UIGamePlayTest::CheckList() {
    if (_checkListCall) CancelInvoke(_checkListCall);
    _checkListCall = Invoke(
        [this] {
            // The handle is cleared first, so a later CheckList does not try to cancel a call that
            // has already run.
            _checkListCall = 0;
            EventManager::TriggerEvent("EnemyKiller", 1);
        },
        1);
}

// ---------------------------------------------------------------------------------------- wave moves

void UIGamePlayTest::StopPlayerCom() {
    // This is the profile's flag, not the member of the same name. It opens the wait, in which
    // Update watches the controlled hero's position; the member is set only when the walk begins.
    // The wait ends after 4 seconds or through EndWaitNextWave, whichever comes first.
    GameManager::Get().NextWave = true;
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(false);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(false);
    if (_waitNextWaveCall) CancelInvoke(_waitNextWaveCall);
    _waitNextWaveCall = Invoke(
        [this] {
            _waitNextWaveCall = 0;
            WaitNextWave();
        },
        4);
}

void UIGamePlayTest::EndWaitNextWave() {
    // Update calls this on every frame in which the hero is past the line, so once the walk has
    // begun further calls must do nothing.
    if (NextWave) return;
    if (_waitNextWaveCall) CancelInvoke(_waitNextWaveCall);
    _waitNextWaveCall = 0;
    WaitNextWave();
}

void UIGamePlayTest::WaitNextWave() {
    // Lets one walk start per wave move, and none if the battle was decided during the wait.
    if (NextWave || isWinLose) return;
    NextWave = true;
    SpawnEnemiesTest* spawner = _SpawnEnemy.Get();
    // countWave serves as the index of the next area and is clamped to the range of posX; a
    // missing spawner counts as 0.
    MovePlayer(std::clamp(spawner ? spawner->countWave : 0, 0, kTeamSize - 1));
}

// Sends the standing heroes to area k. count is first the next free place and then stays at the
// number of walkers, which InstanceWave counts down, so nothing else may change it during the
// walk.
void UIGamePlayTest::MovePlayer(int k) {
    count = 0;
    const BattleTeam::Bound2D area = WaveArea(k);
    for (int i = 0; i < _team.Count(); ++i) {
        Actor* actor = ActorAt(i);
        if (!actor || Fallen(i)) continue;
        BattleTeam::HoldForWalk(*actor, true, crrStage >= 0 ? &area : nullptr);
        // Places go by count and not by team index, so the ranks close up: if hero 0 has fallen,
        // hero 1 takes posY[0] and stands one unit ahead of the rest.
        WalkTo(actor, {posX[k] + (count == 0 ? 1.0f : 0.0f), posY[count], 0}, true);
        ++count;
    }
    AfterMove();
    if (crrStage >= 0 && !_challenges.NotRecoverHpWave) BuffHpAllHero(0, 0, true);
    // The toll comes after the wave heal, so it is taken from the healed value.
    if (crrStage >= 0 && _challenges.isDesHpPerWave)
        DrainHpAllHero(static_cast<float>(_challenges.percentDesHpPerWave));
}

void UIGamePlayTest::DrainHpAllHero(float percent) {
    _team.Drain(percent);
    checkMissionHp();
}

void UIGamePlayTest::AfterMove() {
    // Must be false until the slide is over, as InstanceWave refuses to start a wave before that.
    // A negative crrStage has no camera slide and completes at once.
    isComplete = false;
    if (crrStage < 0) {
        CompleteRunBG();
        return;
    }
    StartCoroutine(SlideCamera());
}

void UIGamePlayTest::CompleteRunBG() {
    isComplete = true;
    InstanceWave();
}

void UIGamePlayTest::InstanceWave() {
    // It takes one call more than there are walkers. With three walkers, count goes 3, 2, 1, 0, -1
    // and the fourth call passes; CompleteRunBG supplies one of these calls, after setting
    // isComplete.
    if (--count >= 0 || !isComplete) return;
    GameManager::Get().NextWave = false;
    NextWave = false;
    // Leftover enemies are killed before the spawner places the next wave, otherwise the new ones
    // would be killed with them.
    KillAllEnemeis();
    _team.Release(_PlayerMain.Get(), GameManager::Get().isAuto, GameManager::Get().isAutoSkill);
    // The heroes are released even when the battle is already decided, but no further wave is
    // placed.
    if (isWinLose) return;
    if (auto* o = ImageAutoAttackMode.Get()) o->SetActive(true);
    if (auto* o = ImageAutoSkillMode.Get()) o->SetActive(true);
    if (auto* spawner = _SpawnEnemy.Get()) {
        if (FirstBattle())
            spawner->InstanceBossTut();
        else
            spawner->InstanceEnemy();
    }
}

void UIGamePlayTest::KillAllEnemeis() {
    for (const auto& e : GameManager::Get().AllEnemies) {
        Actor* a = e ? e->GetInterface<Actor>() : nullptr;
        if (!a || a->Die()) continue;
        if (auto* h = a->Health()) {
            // Invincibility is lifted before the health is set to zero, so that it does not stand
            // in the way of the kill.
            h->SetInvincible(false);
            h->SetCurrentHealth(0);
        }
    }
}

// isNextWave overrides type and hp: the heal is then 8 percent of maximum health plus the bonus of
// the eighth support talent, whose level is clamped to 0 to 3 to index percentBuffTalent.
// Otherwise a non-zero type reads hp as a percentage of the maximum, and type 0 reads it as plain
// points.
void UIGamePlayTest::BuffHpAllHero(int type, float hp, bool isNextWave) {
    for (int k = 0; k < _team.Count(); ++k) {
        Actor* actor = ActorAt(k);
        if (!actor || Fallen(k)) continue;
        if (isNextWave) {
            const auto& support = GameManager::Get().levelTalentSupportFake;
            const int t = support.size() > 7 ? std::clamp(support[7], 0, 3) : 0;
            BuffPercent(actor, static_cast<float>(8 + percentBuffTalent[t]));
        } else if (type != 0) {
            BuffPercent(actor, hp);
        } else {
            BuffHP(actor, hp);
        }
    }
}

void UIGamePlayTest::BuffPercent(Actor* actor, float percent) {
    BuffHP(actor, BattleTeam::PercentOfMax(actor, percent));
}

void UIGamePlayTest::BuffHP(Actor* actor, float hp) {
    // The health mission is checked again only when Heal reports true.
    if (BattleTeam::Heal(actor, hp)) checkMissionHp();
}

// ---------------------------------------------------------------------------------------- experience

void UIGamePlayTest::DeathEatExp() {
    ++countDieDie;
    SetExpAllRavude(BattleExperience::OfKill(_SpawnEnemy ? _SpawnEnemy->Monsterlevel : 0));
}

void UIGamePlayTest::SetExpAllRavude(int e) {
    int n = 0;
    for (int k = 0; k < _team.Count(); ++k)
        if (_team.Object(k)) ++n;
    const int share = BattleExperience::Share(e, n, GameManager::Get()._saveDayDoubleExp > 0);
    for (int k = 0; k < _team.Count(); ++k)
        if (_team.Object(k) && !Fallen(k)) SetExpKillEnemy(k, share);
}

void UIGamePlayTest::SetExpKillEnemy(int index, int x) {
    const int gained = BattleExperience::Credit(GameManager::Get(), HeroIdAt(index), x);
    // Without any credited experience there is neither a gain to announce nor a level to check.
    if (gained == 0) return;
    if (engine::GameObject* hero = _team.Object(index)) BattleEvents::GainExp(hero->GetInstanceID(), gained);
    CheckLevel(index);
}

void UIGamePlayTest::CheckLevel(int index) {
    const int h = HeroIdAt(index);
    if (!BattleExperience::LevelUp(GameManager::Get(), h)) return;
    // The hero's data is set after LevelUp so that it reflects the new level, and the health
    // report follows because the health values may have changed with it.
    SetDataHero(_team.Object(index), h, h == kCompanion && _dragon);
    checkMissionHp();
    BattleExperience::RaiseRecord(DataController::Get(), GameManager::Get(), h);
    SetTextLevel();
}

// ---------------------------------------------------------------------------------------- outcome

void UIGamePlayTest::ShowNewMonster(int idMonster) {
    if (_outcome == "lose") return;
    engine::Engine& e = gameObject()->engine();
    engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(kNewMonsterCard));
    if (!prefab) {
        // Pausing with no card to close would freeze the battle: it goes on.
        engine::Log::Error("UIGamePlayTest: new-monster card did not load: {}", e.resources().LastError());
        return;
    }
    engine::GameObject* card = e.Instantiate(prefab, pointMid.Get());
    auto* shown = card->GetInterface<INewMonsterCard>();
    if (!shown) {
        engine::Log::Error("UIGamePlayTest: \"{}\" has no new-monster card", kNewMonsterCard);
        engine::Destroy(card);
        return;
    }
    shown->SetMonster(idMonster);
    engine::Time::SetTimeScale(0);
}

void UIGamePlayTest::HideBtnSettingAndMission() {
    if (auto* b = btnSetting.Get()) b->SetActive(false);
    if (auto* b = btnMission.Get()) b->SetActive(false);
}

void UIGamePlayTest::OnStageCleared() {
    if (isWinLose) return;
    // isStop stays clear here on purpose of the later steps: isWinLose shuts out Lose from now on,
    // while MakeWinRavude, which tests only isStop, can still announce the win.
    isWinLose = true;
    _outcome = "win";
    HideBtnSettingAndMission();
}

// time is both the delay in seconds before the defeat screen and the reason for the defeat. It is
// stored as a whole number, so two reasons can be told apart in _loseReason only if their whole
// parts differ.
void UIGamePlayTest::Lose(float time) {
    if (isStop || isWinLose) return;
    BattleEvents::GameResult(false);
    isStop = true;
    isWinLose = true;
    _outcome = "lose";
    _loseReason = static_cast<int>(time);
    if (auto* spawner = _SpawnEnemy.Get()) spawner->StopSpawn();
    BattleOutcome::FreezeOnDefeat();
    HideBtnSettingAndMission();
    // The final reports go out before the screen opens, because the screen is handed
    // isFinishMission, which the mission callbacks fill in. ShowUIWin keeps the same order.
    checkEventStage();
    if (FirstBattle() && time == kLoseWipe)
        TutorialSweatSay();  // the scripted defeat has no defeat screen
    else
        StartCoroutine(ShowUILose(time));
    GameManager::Get().LogLevelEnd(_request.LevelIndex(), "Lose");
}

engine::Routine UIGamePlayTest::ShowUILose(float time) {
    // A time of zero or less opens the screen without waiting.
    if (time > 0) co_await engine::WaitForSeconds{time};
    ShowResultPanel("UIGP/systemLose");
    EventManager::TriggerEvent("MissionSystem", 45, 1);
}

void UIGamePlayTest::MakeWinRavude() {
    if (isStop) return;
    BattleEvents::GameResult(true);
    isStop = true;
    BattleOutcome::Cheer(_team);
}

void UIGamePlayTest::ShowUIWin() {
    checkEventStage();
    ShowResultPanel("UIGP/systemWin");
    GameManager::Get().LogLevelEnd(_request.LevelIndex(), "Win");
}

void UIGamePlayTest::ShowResultPanel(const char* resourcePath) {
    _resultScreen = resourcePath;
    engine::GameObject* panel =
        BattleOutcome::OpenResult(gameObject()->engine(), resourcePath, pointMid.Get());
    // The setup is skipped if the panel did not open or has no ICampaignResult; _resultScreen
    // still names the requested screen.
    if (auto* result = panel ? panel->GetInterface<ICampaignResult>() : nullptr)
        result->SetUp(crrStage, this, _stageInfo, isFinishMission);
}

// Returns true when the team cannot start: the stage is unknown, or a hero is unknown or short of
// energy. On false the cost has already been deducted, so it must not be called merely to ask.
bool UIGamePlayTest::checkEnergyListHero(int stage) {
    _stageInfo = DataController::Get().GetStageInfoByIDStage(stage);
    if (!_stageInfo) return true;
    const int d = _request.difficulty;
    energyStg = d == 1 ? _stageInfo->energyHard : (d == 2 ? _stageInfo->energyHell : _stageInfo->energy);
    // The first pass only tests, the second only charges. With a cost of 5 and heroes at 8 and 4,
    // the second hero fails and the first keeps its 8. The pass also ensures that each id in the
    // second loop has been found; -1 marks an empty place.
    for (int h : _request.team) {
        if (h == -1) continue;
        auto info = DataController::Get().GetHeroByID(h);
        if (!info || info->energy < static_cast<float>(energyStg)) return true;
    }
    for (int h : _request.team)
        if (h != -1) DataController::Get().GetHeroByID(h)->energy -= static_cast<float>(energyStg);
    return false;
}

// ---------------------------------------------------------------------------------------- stage missions

void UIGamePlayTest::OnMissionCompleted(int, int idPos, int cnt) {
    // A stage has three mission slots; reports for any other position are dropped.
    if (idPos < 0 || idPos >= 3) return;
    isFinishMission[idPos] = 1;
    progressMissionGP[idPos] = cnt;
}

void UIGamePlayTest::OnMissionFailed(int, int idPos, int cnt) {
    if (idPos < 0 || idPos >= 3) return;
    isFinishMission[idPos] = 0;
    progressMissionGP[idPos] = cnt;
}

// percent is kept as the threshold that checkMissionHp sends along with its health reports.
void UIGamePlayTest::checkHealthLeader(int percent, int idPos) {
    perHP = percent;
    if (idPos >= 0 && idPos < 3) progressMissionGP[idPos] = 100;
}

void UIGamePlayTest::checkCompleteMission(int idPos) {
    if (idPos >= 0 && idPos < 3) isFinishMission[idPos] = 1;
}

bool UIGamePlayTest::MissionDone(int idPos) const {
    return idPos >= 0 && idPos < 3 && isFinishMission[static_cast<size_t>(idPos)] == 1;
}

int UIGamePlayTest::MissionProgress(int idPos) const {
    return idPos >= 0 && idPos < 3 ? progressMissionGP[static_cast<size_t>(idPos)] : 0;
}

void UIGamePlayTest::checkMissionHp() {
    StageMissionReports::Health(_team, _request.Leader(), perHP);
}

void UIGamePlayTest::checkEventStage() {
    // _maxHpDie brings in the maximum health of the heroes that fell, as summed up in ActorDeath.
    const auto health = StageMissionReports::Standing(_team, _maxHpDie);
    countHr = health.standing;
    curHpall = health.current;
    maxHpAll = health.max;
    checkMissionHp();
    StageMissionReports::EndOfStage(health, _team.Count());
}
