// The campaign controller's HUD side: the binding of the HUD to the placed team (buttons, bars, skill
// panel, hero icons), the pause and auto toggles' pictures, and the floating numbers of hits, crits,
// evasions and heals.
#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/HealthBar.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "flow/hud/BattleHud.h"

#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TeamHud.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/UIMissionChallenge.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolFactory.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;

namespace {
constexpr int kTwoHeadedBoss = 26;  // the boss whose skills the leader's special missions count

using TeamHud::LeaveNumbersToHud;
using TeamHud::ShowAutoPicture;

template <class T>
T* At(const std::vector<engine::Ref<T>>& v, size_t i) {
    return i < v.size() ? v[i].Get() : nullptr;
}

}  // namespace

void UIGamePlayTest::HudFields(engine::FieldVisitor& f) {
    f("_prefab", _prefab);
    f("_setSkill", _setSkill);
    f("_showUI", _showUI);
    f("_timeText", _timeText);
    f("bgIconHero", bgIconHero);
}

using LuckyHandler = BattleEvents::Callback<Actor*, bool>;

// Both halves must name the same keys and handlers: an event added to the first half only would
// keep calling this object after it stopped listening. Nothing here remembers the current state,
// so calls with true and false have to alternate.
void UIGamePlayTest::ListenHud(bool on) {
    if (on) {
        BattleEvents::Listen(BattleEvents::Key::CRIT,
                             BattleEvents::ActorPairHandler(this, &UIGamePlayTest::OnCrit));
        BattleEvents::Listen(BattleEvents::Key::DEAL_DAMAGE,
                             BattleEvents::DamageResultHandler(this, &UIGamePlayTest::OnGetHit));
        BattleEvents::Listen(BattleEvents::Key::EVADE,
                             BattleEvents::ActorPairHandler(this, &UIGamePlayTest::OnEvade));
        BattleEvents::Listen(BattleEvents::Key::BUFF_HEALTH,
                             BattleEvents::ObjectAmountHandler(this, &UIGamePlayTest::OnBuffHealth));
        BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                             BattleEvents::SkillHandler(this, &UIGamePlayTest::OnCastSkill));
        BattleEvents::Listen(BattleEvents::Key::PIWI_BUFF_HEALTH,
                             BattleEvents::AmountHandler(this, &UIGamePlayTest::OnPiwiBuff));
        BattleEvents::Listen(BattleEvents::Key::LUCKY_COIN_RESULT,
                             LuckyHandler(this, &UIGamePlayTest::OnLuckySkillDice));
        return;
    }
    BattleEvents::Unlisten(BattleEvents::Key::CRIT,
                           BattleEvents::ActorPairHandler(this, &UIGamePlayTest::OnCrit));
    BattleEvents::Unlisten(BattleEvents::Key::DEAL_DAMAGE,
                           BattleEvents::DamageResultHandler(this, &UIGamePlayTest::OnGetHit));
    BattleEvents::Unlisten(BattleEvents::Key::EVADE,
                           BattleEvents::ActorPairHandler(this, &UIGamePlayTest::OnEvade));
    BattleEvents::Unlisten(BattleEvents::Key::BUFF_HEALTH,
                           BattleEvents::ObjectAmountHandler(this, &UIGamePlayTest::OnBuffHealth));
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &UIGamePlayTest::OnCastSkill));
    BattleEvents::Unlisten(BattleEvents::Key::PIWI_BUFF_HEALTH,
                           BattleEvents::AmountHandler(this, &UIGamePlayTest::OnPiwiBuff));
    BattleEvents::Unlisten(BattleEvents::Key::LUCKY_COIN_RESULT,
                           LuckyHandler(this, &UIGamePlayTest::OnLuckySkillDice));
}

// ---------------------------------------------------------------------------------------- binding

void UIGamePlayTest::BindHeroInput(Actor* actor) {
    TeamHud::BindControls(actor, _joystick.Get(), _prefab.Get(), _setSkill.Get());
}

void UIGamePlayTest::BindHud() {
    // The team must already be placed and the controlled hero chosen, as everything below reads
    // them.
    TeamHud::BindTeam(_prefab.Get(), _setSkill.Get(), _team);
    DressControlled();
    for (size_t k = 0; k < bgIconHero.size(); ++k) {
        BgRavudeGamePlay* icon = bgIconHero[k].Get();
        if (!icon) continue;
        // Icon k belongs to team slot k. With two heroes and three icons the third gets -1 and is
        // hidden, as is the icon of a slot whose hero id is -1.
        const int h = static_cast<int>(k) < _team.Count() ? HeroIdAt(static_cast<int>(k)) : -1;
        icon->gameObject()->SetActive(h != -1);
        if (h != -1) icon->SetIconRavudeFollowId(h);
    }
    SetImageAutoModeAttack();
    SetImageAutoSkillMode();
}

void UIGamePlayTest::DressControlled() {
    SetSkillGamePlay* panel = _setSkill.Get();
    const int h = ControlledHeroId();
    // The marker and the camera come before the panel check, so they still move to the controlled
    // hero when the HUD has no skill panel.
    SetEffMainHero();
    if (_PlayerMain) FollowOnCamera(_PlayerMain->transform());
    if (!panel || h < 0) return;
    panel->_PlayerMain = _PlayerMain;
    panel->SetIconSkill(h);
}

void UIGamePlayTest::SetEffMainHero() {
    TeamHud::MarkControlled(_prefab.Get(), _team, _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr,
                            *this);
}

int UIGamePlayTest::ControlledHeroId() const {
    // idHrControl is a team slot, not a hero id; HeroIdAt turns it into one. Without a controlled
    // hero the result is -1, which makes DressControlled leave the skill panel alone.
    return _PlayerMain ? HeroIdAt(idHrControl) : -1;
}

// ---------------------------------------------------------------------------------------- buttons

void UIGamePlayTest::OnclickPause() {
    // Zero also holds back the close-up's time-scale tween, which writes only while the scale is
    // above 0, so that tween cannot end the pause.
    engine::Time::SetTimeScale(0);
    ShowUI* show = _showUI.Get();
    // Without a popup to close there would be no way back: the battle goes on.
    if (!show || !show->ShowUIPauseGamePlay()) engine::Time::SetTimeScale(1);
}

void UIGamePlayTest::OnclickShowMission() {
    UIMissionChallenge* panel = _MissionGP.Get();
    if (!panel) return;
    checkEventStage();
    // The panel takes the button's clicks away while it slides and gives them back when it has done.
    if (countShowMis % 2 == 0) {
        // The counter's parity stands for the panel's state: clicks at 0, 2, 4 open it and stop
        // time, clicks at 1, 3, 5 close it and let time run. It goes up only when a panel exists,
        // so a click without one does not turn the order round.
        panel->OpenUI();
        engine::Time::SetTimeScale(0);
    } else {
        panel->CloseUI();
        engine::Time::SetTimeScale(1);
    }
    ++countShowMis;
}

void UIGamePlayTest::SetImageAutoModeAttack() {
    // The picture follows the flag kept in GameManager, so this has to be called after the flag
    // changes; the skill toggle below works the same way.
    if (PrefabGamePlay* p = _prefab.Get())
        TeamHud::ShowAutoPicture(p->ImageAutoAttackMode.Get(), p->spriteAutoModeAttack,
                                 GameManager::Get().isAuto);
}

void UIGamePlayTest::SetImageAutoSkillMode() {
    if (PrefabGamePlay* p = _prefab.Get())
        TeamHud::ShowAutoPicture(p->ImageAutoSkillMode.Get(), p->spriteAutoModeSkill,
                                 GameManager::Get().isAutoSkill);
}

// ---------------------------------------------------------------------------------------- numbers

void UIGamePlayTest::InstanceText(engine::Transform* target, engine::GameObject* prefab, float value) {
    // The prefab parameter is the template of one number, while _prefab is the holder of all the
    // HUD's templates. Callers pass a null template when the holder is missing.
    TeamHud::Float(_prefab.Get(), target, prefab, value);
}

void UIGamePlayTest::OnCrit(Actor* attacker, Actor* defender) {
    // A crit shows nothing itself. It leaves a mark that OnGetHit uses to choose the template for
    // the next enemy number, so the crit has to be raised before its damage.
    if (attacker && defender) isCrit = true;
}

void UIGamePlayTest::OnGetHit(Actor* attacker, Actor* defender, float dmg, int idSkill) {
    // Written as a negation so that NaN is turned away too, since comparing it is always false. A
    // hit of exactly 1 stops here, one of 1.5 goes on. Stopping here also skips the mission and
    // tutorial steps below.
    if (!(dmg > 1) || !defender || !defender->Health() || defender->Health()->Invincible()) return;
    PrefabGamePlay* prefab = _prefab.Get();
    if (prefab) LeaveNumbersToHud(defender);
    // Team 0 is the player's side. A hit on any other team ends inside this branch, so the
    // missions and the tutorial help below concern only the player's heroes.
    if (defender->TeamId() != 0) {
        engine::GameObject* tmpl = nullptr;
        if (prefab) tmpl = isCrit ? prefab->textDmgEnemiesCritFly.Get() : prefab->textDmgEnemiesFly.Get();
        // Spent even when no template was found, so one mark never colours two numbers.
        isCrit = false;
        InstanceText(defender->transform(), tmpl, dmg);
        return;
    }
    InstanceText(defender->transform(), prefab ? prefab->textDmgPlayerFly.Get() : nullptr, dmg);
    const auto& team = _request.team;
    const int leader = team.empty() ? -1 : team[0];
    const int k = _team.IndexOf(defender->gameObject());
    // Only a hit by this boss on the leader, the hero in the first place of the request, raises
    // these events, one for each of the skills 0 to 2. A defender that is not in the placed team
    // has index -1 and is passed over.
    if (k >= 0 && HeroIdAt(k) == leader && attacker && attacker->Id() == kTwoHeadedBoss) {
        if (idSkill == 2) EventManager::TriggerEvent("NoHitExplode", 0);
        if (idSkill == 1) EventManager::TriggerEvent("NoHitDonus", 0);
        if (idSkill == 0) EventManager::TriggerEvent("Cheese");
    }
    const int tutorial = GameManager::Get().Tutorial;
    // During tutorial steps 1 to 7 any hero of the player below two fifths of full health gets
    // help: with a maximum of 2000 the limit is 800, so 799 is helped and 800 is not.
    if (tutorial >= 1 && tutorial <= 7 &&
        defender->Health()->CurrentHealth() < defender->Health()->MaxHealth() * 2 / 5)
        BuffHP(defender, 1000);
    checkMissionHp();
}

void UIGamePlayTest::OnEvade(Actor* attacker, Actor* defender) {
    TeamHud::EvadeWords(_prefab.Get(), attacker, defender);
}

void UIGamePlayTest::OnBuffHealth(engine::GameObject* object, float diff) {
    Actor* actor = object ? object->GetInterface<Actor>() : nullptr;
    if (!actor) return;
    PrefabGamePlay* prefab = _prefab.Get();
    if (prefab) LeaveNumbersToHud(actor);
    // The heal effect needs the holder, its template and a status engine, but the number does not
    // depend on it: a unit without a status engine still gets its number and the mission check.
    if (prefab && prefab->StatusBuffHp && actor->StatusEngine())
        actor->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(),
                                         prefab->StatusBuffHp.Get(), false);
    InstanceText(actor->transform(), prefab ? prefab->textHpFly.Get() : nullptr, diff);
    checkMissionHp();
}

// ---------------------------------------------------------------------------------------- hero missions

int UIGamePlayTest::SpecialMissionSkill(int idHero) {
    // Gives the skill id whose cast counts for the leader's special mission: leader 7 needs skill
    // 2, leader 6 needs skill 0. Heroes 5 and 9 fall to -1 here because their missions are counted
    // by OnPiwiBuff and OnLuckySkillDice instead.
    switch (idHero) {
        case 4:
        case 7:
        case 10:
        case 14:
        case 16:
            return 2;
        case 6:
        case 8:
        case 12:
        case 15:
        case 17:
            return 0;
        default:
            return -1;
    }
}

bool UIGamePlayTest::IsLeader(const Actor* actor) const {
    const auto& team = _request.team;
    // A negative first entry means there is no leader. Without this test it could equal the -1
    // that HeroIdAt gives for a slot without a hero.
    if (!actor || actor->TeamId() != 0 || team.empty() || team[0] < 0) return false;
    const int k = _team.IndexOf(actor->gameObject());
    return k >= 0 && HeroIdAt(k) == team[0];
}

void UIGamePlayTest::OnCastSkill(Actor* actor, Framework::Skills::BaseSkill* skill) {
    if (!skill || !IsLeader(actor)) return;
    const int id = skill->Id();
    // Only ids 0 to 2 count as a used skill for the mission and the tutorial; the dash is reported
    // by its own event below.
    if (id >= 0 && id <= 2) {
        EventManager::TriggerEvent("UseSkill");
        TutorialCastSkill();
    }
    if (id == Framework::Skills::BaseSkill::DASH) EventManager::TriggerEvent("NeverBlink", 0);
    const int leader = _request.Leader();
    // With leader 7 and a special mission set, casting skill 2 adds 1 to that mission, while
    // casting skill 0 adds nothing.
    if (GameManager::Get().idMissionSpecial != -1 && SpecialMissionSkill(leader) == id)
        EventManager::TriggerEvent("MissionSpecial", leader, 1);
}

void UIGamePlayTest::OnPiwiBuff(float heal) {
    const auto& team = _request.team;
    if (GameManager::Get().idMissionSpecial == -1 || team.empty() || team[0] != 5 || !std::isfinite(heal))
        return;
    // This mission counts the amount healed, not the number of heals, and the cast drops the
    // fraction: 37.8 counts as 37. Converting NaN or a value outside the int range is undefined,
    // hence the finite test above and the clamp to 2.0e9, which a 32-bit int still holds.
    EventManager::TriggerEvent("MissionSpecial", 5, static_cast<int>(std::clamp(heal, -2.0e9f, 2.0e9f)));
}

void UIGamePlayTest::OnLuckySkillDice(Actor* caster, bool smile) {
    const auto& team = _request.team;
    // Only a smile result counts, and only while hero 9 leads and a special mission is set; each
    // one adds 1.
    if (!caster || !smile || GameManager::Get().idMissionSpecial == -1 || team.empty() || team[0] != 9)
        return;
    EventManager::TriggerEvent("MissionSpecial", 9, 1);
}
