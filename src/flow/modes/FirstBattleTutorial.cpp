// The campaign controller's tutorial side: the scripted first battle of a new player (a negative stage at
// tutorial step 0), its hints and dialogues, its defeat, and the companion's dialogues of the later
// tutorial battles. The boxes and the hand overlay are screens of the layer above, reached through the
// interfaces they declare here (ITutorialHand, ITutorialTip, ITutorialTalking).
#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/loot/Drops.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTalking.h"
#include "game/screenapi/ITutorialTip.h"
#include "services/Analytics.h"

using BrackwynGames::Util::ResourcePath;
using Framework::Character::Actor;

namespace {

// The companion's leaving skill: it flies off the field.
constexpr int kLeavingSkill = 7;

// Both allies start at this x; their y comes from posY by the number of heroes already in the
// team.
constexpr float kAllyStartX = 5.5f;
// FadeBg clears actors and drops whose colliders lie within this distance of the world origin.
constexpr float kClearRadius = 15;
constexpr float kHandFadeSeconds = 0.5f;
// Seconds from the skill hint's text to its hand and lifted button, the gap between TutorialSkill
// and AfterTutSkill.
constexpr float kSkillHintDelay = 1.5f;
constexpr float kSkillStepAfterAttack = 3.0f;  // seconds from the attack hint's end to the skill hint

// Makes a UI piece from a template under a parent, or logs and returns null when the template does
// not load. Callers test for null, so a missing template costs a hint or a box and not the battle.
engine::GameObject* Instantiate(engine::Engine& e, const char* resourcePath, engine::Transform* parent) {
    engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(resourcePath));
    if (!prefab) {
        engine::Log::Error("UIGamePlayTest: \"{}\" did not load: {}", resourcePath,
                           e.resources().LastError());
        return nullptr;
    }
    engine::GameObject* made = e.Instantiate(prefab, parent);
    // Scale and anchored position are set after parenting, so the piece has unit scale and, if it
    // is a UI rect, sits on its anchor whatever the prefab holds. MakeHint may then move it to a
    // button.
    made->transform()->SetLocalScale({1, 1, 1});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(made->transform())) rt->SetAnchoredPosition({0, 0});
    return made;
}

// Moves a widget under a new parent at a sibling index, where it stays on screen.
void Lift(engine::Transform* widget, engine::Transform* parent, int index) {
    // With either side missing the widget stays where it is. The parent is set before the index
    // because a sibling index counts among the children of the current parent.
    if (!widget || !parent) return;
    widget->SetParent(parent);
    widget->SetSiblingIndex(index);
}

}  // namespace

void UIGamePlayTest::TutorialFields(engine::FieldVisitor& f) {
    f("HandMove", HandMove);
    f("bgTutorial", bgTutorial);
    f("LowerRight", LowerRight);
    f("bgTimeBattle", bgTimeBattle);
    f("TimeMission", TimeMission);
}

// Holds until TutorialSweatSay raises the tutorial step. Delayed steps ask it again when they run,
// so one still waiting when the fight ends does nothing. Stage 0 and above do not count, even at
// step 0.
bool UIGamePlayTest::FirstBattle() const {
    return crrStage < 0 && GameManager::Get().Tutorial == 0;
}

// Only the return of the attack button is acted on here; other operations and the number passed
// along are ignored.
void UIGamePlayTest::OnTutorialOperation(TutorialOperation op, int) {
    if (op == TutorialOperation::BtnAttackComeBack) BtnAttackComeBack();
}

// ---------------------------------------------------------------------------------------- the start

void UIGamePlayTest::Tutorial1() {
    if (auto* o = bgTimeBattle.Get()) o->SetActive(false);
    if (auto* o = TimeMission.Get()) o->SetActive(false);
    InstanceTwoCom();
    GameManager::LogAnalyticsEvent("StartTutorial", {});
}

// Brings in heroes 1 and 2, whose ids equal their slots, and binds the HUD after both have joined.
// Each takes the posY entry of the current team count: with only the leader placed, hero 1 gets
// posY[1] and hero 2 posY[2].
void UIGamePlayTest::InstanceTwoCom() {
    NextWave = true;
    auto& team = GameManager::Get().ravudeBattle;
    // Lists shorter than a full team are padded with -1, the mark of an empty slot, since the loop
    // below writes to slots 1 and 2 by index. A list that is long enough is left as it is.
    if (team.size() < static_cast<size_t>(kTeamSize)) team.resize(kTeamSize, -1);
    if (_request.team.size() < static_cast<size_t>(kTeamSize)) _request.team.resize(kTeamSize, -1);
    for (int slot = 1; slot <= 2 && !_team.Full(); ++slot) {
        // The allies join the team of the profile and of this battle alike.
        team[static_cast<size_t>(slot)] = slot;
        _request.team[static_cast<size_t>(slot)] = slot;
        BattleRequest::Join(slot, slot);
        engine::GameObject* prefab =
            static_cast<size_t>(slot) < AllPlayer.size() ? AllPlayer[slot].Get() : nullptr;
        if (!prefab || !DataController::Get().GetHeroByID(slot)) {
            engine::Log::Warning("UIGamePlayTest: tutorial ally {} has no template or record; not placed",
                                 slot);
            continue;
        }
        // The allies are the tutorial's own, made outside the pool.
        engine::GameObject* hero =
            BattleTeam::Spawn(gameObject()->engine(), prefab, {kAllyStartX, posY[_team.Count()], 0}, false);
        if (!hero) continue;
        Actor* actor = hero->GetInterface<Actor>();
        JoinTeam(hero, actor, slot);
        // The joystick drives only the leader, so an ally's input is switched off as it joins.
        actor->PlayerInput()->SetActive(false);
        // The dash is locked for the allies, and only where the hero has that skill at all.
        if (actor->SkillEngine()->GetSkillById(Framework::Skills::BaseSkill::DASH))
            actor->SkillEngine()->SetLockSkill(Framework::Skills::BaseSkill::DASH, true);
    }
    BindHud();  // the icons, health and status bars of the joined slots
    SetTextLevel();
    isComplete = true;
    count = 2;
    Invoke([this] { MovePlayer(0); }, 1);
}

// Halts the fight under a dialogue: living enemies and standing heroes lose their AI and go idle,
// and the leader's input goes off too. ContinueBattleTut is the counterpart that sets them going
// again.
void UIGamePlayTest::SpawnTalkingTut() {
    TuttextTalking(0, 1);
    for (const auto& e : GameManager::Get().AllEnemies) {
        Actor* enemy = e ? e->GetInterface<Actor>() : nullptr;
        // Dead enemies are passed over, so they are not put into the idle state.
        if (!enemy || enemy->Die()) continue;
        enemy->SetEnableAI(false);
        // Running skills are broken off before the change to idle, so none goes on acting behind
        // the dialogue.
        enemy->SkillEngine()->InterrupAllSkills();
        enemy->ChangeState<Framework::Character::ActorIdleState>();
    }
    for (int k = 0; k < _team.Count(); ++k) {
        Actor* hero = ActorAt(k);
        if (!hero || Fallen(k)) continue;
        hero->SetEnableAI(false);
        hero->ChangeState<Framework::Character::ActorIdleState>();
        if (k == 0) hero->PlayerInput()->SetActive(false);
    }
}

// Gives the enemies and allies their AI back. The leader gets the player's input instead, so from
// here on it waits for the joystick.
void UIGamePlayTest::ContinueBattleTut() {
    for (const auto& e : GameManager::Get().AllEnemies)
        if (Actor* enemy = e ? e->GetInterface<Actor>() : nullptr) enemy->SetEnableAI(true);
    for (int k = 0; k < _team.Count(); ++k) {
        Actor* hero = ActorAt(k);
        if (!hero) continue;
        if (k == 0)
            hero->PlayerInput()->SetActive(true);
        else
            hero->SetEnableAI(true);
        // Movement is unblocked for the leader and the allies alike, before the hint below asks
        // the player to move.
        hero->MovementEngine()->SetBlockMovement(false);
    }
    // The joystick hint: it stays until the player moves the leader.
    if (FirstBattle() && GameManager::Get().TutorialNoSave == 0) {
        // TutorialNoSave leaves 0 in changeTutAttack, so a dialogue that ends later in the same
        // fight does not bring this hint back.
        if (auto* o = HandMove.Get()) o->SetActive(true);
        if (auto* o = bgTutorial.Get()) o->SetActive(true);
        StartCoroutine(EndMove());
    }
}

// ---------------------------------------------------------------------------------------- the hints

engine::Routine UIGamePlayTest::EndMove() {
    // Looks once a frame. The leader is fetched anew each time, so while there is none the wait
    // simply goes on.
    while (true) {
        Actor* main = _PlayerMain ? _PlayerMain->GetInterface<Actor>() : nullptr;
        if (main && main->PlayerInput()->IsUsingJoystick()) break;
        co_await engine::NextFrame{};
    }
    changeTutAttack();
}

// Ends the joystick hint and leads to the attack hint. The hint counter TutorialNoSave runs 0, 1
// here, 2 in AfterTutSkill and 10 in TutorialCastSkill; each step checks it or the battle's state
// before it acts.
void UIGamePlayTest::changeTutAttack() {
    GameManager& gm = GameManager::Get();
    if (gm.Tutorial != 0 || gm.TutorialNoSave != 0) return;
    if (auto* o = bgTutorial.Get()) o->SetActive(false);
    // Raised before the fade starts, so a second call during the fade stops at the check above and
    // cannot build a second attack hint.
    ++gm.TutorialNoSave;
    engine::Image* image = HandMove ? HandMove->GetComponent<engine::Image>() : nullptr;
    // Without an image there is nothing to fade: the hand goes at once and the attack hint follows
    // directly.
    if (!image) {
        if (auto* o = HandMove.Get()) o->SetActive(false);
        TutorialAttack();
        return;
    }
    // The end of the fade comes half a second later, so the callback holds the hand by Ref and
    // asks again whether it is still there. The fade is linear: a hand at alpha 1 is at 0.5 after
    // 0.25 s.
    engine::Ref<engine::GameObject> hand = HandMove;
    engine::Tweens::Current()
        .To<float>([image] { return image->color().a; },
                   [image](float v) {
                       auto c = image->color();
                       c.a = v;
                       image->SetColor(c);
                   },
                   0.0f, kHandFadeSeconds)
        .Easing(engine::Ease::Linear)
        .Bind(HandMove.Get())
        .WhenDone([this, hand] {
            if (auto* o = hand.Get()) o->SetActive(false);
            TutorialAttack();
        });
}

// Builds the hand overlay under pointMid and moves it onto the given widget; with no widget it
// stays at the centre. The overlay is also handed this battle's object.
engine::GameObject* UIGamePlayTest::MakeHint(engine::Transform* at) {
    engine::GameObject* hint = Instantiate(gameObject()->engine(), ITutorialHand::kTemplate, pointMid.Get());
    if (!hint) return nullptr;
    if (at) hint->transform()->SetPosition(at->position());
    if (ITutorialHand* hand = hint->GetInterface<ITutorialHand>()) hand->SetGuided(gameObject());
    return hint;
}

// Shows the attack hint: the old tip goes, the overlay is placed on the attack button, and button
// and new tip are moved into the overlay. BtnAttackComeBack takes this apart again. If no overlay
// can be made, the button stays in its corner.
void UIGamePlayTest::TutorialAttack() {
    if (ITutorialTip* tip = _tut ? _tut->GetInterface<ITutorialTip>() : nullptr) tip->DestroyAll();
    SetSkillGamePlay* panel = _setSkill.Get();
    engine::Button* attack = panel ? panel->_btnAttack.Get() : nullptr;
    engine::GameObject* hint = MakeHint(attack ? attack->transform() : nullptr);
    if (!hint) return;
    // Kept so that the defeat can remove the hint; the skill step later puts its own hint here.
    tu = hint;
    if (attack) {
        if (auto* ring = hint->transform()->Find("Ring"))
            if (auto* rt = dynamic_cast<engine::RectTransform*>(ring); rt)
                if (auto* from = dynamic_cast<engine::RectTransform*>(attack->transform()))
                    rt->SetSizeDelta(from->sizeDelta());
        Lift(attack->transform(), hint->transform(), 1);
        // A tap on the lifted button counts as a tap on the hand.
        engine::Ref<engine::GameObject> overlay(hint);
        // The listener's id is kept for BtnAttackComeBack to remove. The overlay is held by Ref,
        // so a tap after the overlay has gone does nothing.
        _attackHintListener = attack->onClick.AddListener([overlay] {
            if (ITutorialHand* h = overlay ? overlay->GetInterface<ITutorialHand>() : nullptr)
                h->OnclickHandTutorial();
        });
    }
    // Tuttext stores the new box in _tut, so it has to run before the tip is lifted on the next
    // line. The tip takes index 1 and thereby pushes the button, put there above, to index 2.
    Tuttext(1, -1);
    if (engine::GameObject* tip = _tut.Get()) Lift(tip->transform(), hint->transform(), 1);
}

// Returns the attack button to its corner. This has to happen while the overlay still exists: the
// button is its child and would be destroyed along with it.
void UIGamePlayTest::BtnAttackComeBack() {
    SetSkillGamePlay* panel = _setSkill.Get();
    engine::Button* attack = panel ? panel->_btnAttack.Get() : nullptr;
    if (attack) {
        if (_attackHintListener) attack->onClick.RemoveListener(_attackHintListener);
        // Zero means that no listener is registered, so a second call removes nothing.
        _attackHintListener = 0;
        if (engine::Transform* corner = LowerRight.Get()) {
            attack->transform()->SetParent(corner);
            attack->transform()->SetAsFirstSibling();
        }
    }
    // The tip went into the hint, which goes with it; the skill step follows.
    _tut = nullptr;
    if (FirstBattle()) Invoke([this] { TutorialSkillReady(); }, kSkillStepAfterAttack);
}

// Null when the panel is missing or has no skill buttons; the skill steps test for it.
engine::Button* UIGamePlayTest::FirstSkillButton() const {
    SetSkillGamePlay* panel = _setSkill.Get();
    return panel && !panel->_allBtnSkill.empty() ? panel->_allBtnSkill[0].Get() : nullptr;
}

void UIGamePlayTest::TutorialSkillReady() {
    // Three seconds have passed since this was scheduled, so the fight may be decided or the
    // tutorial step over by now.
    if (!FirstBattle() || isWinLose) return;
    TutorialSkill();
    // With the 3 s before this step, the hand and the skill button come 4.5 s after the attack
    // hint ended.
    Invoke([this] { AfterTutSkill(); }, kSkillHintDelay);
}

// First half of the skill hint: the text alone, with the hand hidden and the tip's condition part
// switched off. AfterTutSkill adds the rest to the same overlay.
void UIGamePlayTest::TutorialSkill() {
    engine::Button* skill = FirstSkillButton();
    engine::GameObject* hint = MakeHint(skill ? skill->transform() : nullptr);
    if (!hint) return;
    tu = hint;
    if (ITutorialHand* hand = hint->GetInterface<ITutorialHand>()) {
        hand->HideHand();
        hand->SetImageShown(false);
    }
    Tuttext(19, -1);
    if (ITutorialTip* tip = _tut ? _tut->GetInterface<ITutorialTip>() : nullptr)
        if (engine::GameObject* condition = tip->ConditionPart()) condition->SetActive(false);
    if (engine::GameObject* tip = _tut.Get()) Lift(tip->transform(), hint->transform(), 1);
}

// Second half of the skill hint. It builds on the overlay in tu; if that has gone or the fight is
// decided, the counter is not set to 2 and TutorialCastSkill stays closed.
void UIGamePlayTest::AfterTutSkill() {
    engine::GameObject* hint = tu.Get();
    if (!hint || isWinLose) return;
    GameManager::Get().TutorialNoSave = 2;
    // The cooldowns are reset so that the skill the hint asks for can be used at once.
    if (SetSkillGamePlay* panel = _setSkill.Get()) panel->ResetCoolDown();
    engine::Button* skill = FirstSkillButton();
    // The tip already sits at index 1 of the overlay, so the button goes in after it at index 2.
    if (skill) Lift(skill->transform(), hint->transform(), 2);
    if (ITutorialTip* tip = _tut ? _tut->GetInterface<ITutorialTip>() : nullptr)
        if (engine::GameObject* condition = tip->ConditionPart()) condition->SetActive(true);
    if (ITutorialHand* hand = hint->GetInterface<ITutorialHand>()) hand->ShowHand();
}

// Ends the skill hint at the first cast made while it is up. Only the value 2 passes, and setting
// 10 makes later casts pass through without effect.
void UIGamePlayTest::TutorialCastSkill() {
    GameManager& gm = GameManager::Get();
    if (gm.Tutorial != 0 || gm.TutorialNoSave != 2) return;
    gm.TutorialNoSave = 10;
    // The button leaves the overlay before the overlay is destroyed, or it would be destroyed as
    // its child.
    BtnSkillComback();
    if (engine::GameObject* hint = tu.Get()) engine::Destroy(hint);
    tu = nullptr;
}

void UIGamePlayTest::BtnSkillComback() {
    if (ITutorialTip* tip = _tut ? _tut->GetInterface<ITutorialTip>() : nullptr) tip->DestroyAll();
    _tut = nullptr;
    engine::Button* skill = FirstSkillButton();
    if (skill)
        if (engine::Transform* corner = LowerRight.Get()) skill->transform()->SetParent(corner);
}

// ---------------------------------------------------------------------------------------- the boxes

void UIGamePlayTest::TuttextTalking(int idtext, int idImage) {
    engine::GameObject* box =
        Instantiate(gameObject()->engine(), ITutorialTalking::kTemplate, pointMid.Get());
    ITutorialTalking* talking = box ? box->GetInterface<ITutorialTalking>() : nullptr;
    // Covers both a box that could not be made and one made from a template without the dialogue
    // interface; the latter is removed again.
    if (!talking) {
        // A dialogue that cannot show would hold the battle: its chain's end is taken at once.
        if (box) engine::Destroy(box);
        engine::Log::Error("UIGamePlayTest: no dialogue box for line {}", idtext);
        return;
    }
    // The box gets its battle before its line, so it already knows the battle when the text is
    // set.
    talking->SetBattle(gameObject());
    talking->SettextTalking(idtext, idImage);
}

// Puts up a tip box and keeps it in _tut only when it has the tip interface. Otherwise _tut holds
// what it held before, so callers test it and do not rely on a new box.
void UIGamePlayTest::Tuttext(int idtext, int idImage) {
    engine::GameObject* box = Instantiate(gameObject()->engine(), ITutorialTip::kTemplate, pointMid.Get());
    ITutorialTip* tip = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!tip) {
        if (box) engine::Destroy(box);
        return;
    }
    _tut = box;
    tip->SettextAndImage(idtext, idImage);
}

// ---------------------------------------------------------------------------------------- the end

void UIGamePlayTest::TutorialSweatSay() {
    GameManager& gm = GameManager::Get();
    // Padded with -1 so that the three writes below stay inside the list.
    if (gm.ravudeBattle.size() < static_cast<size_t>(kTeamSize)) gm.ravudeBattle.resize(kTeamSize, -1);
    gm.ravudeBattle[0] = 0;
    gm.ravudeBattle[1] = -1;
    gm.ravudeBattle[2] = -1;
    // Hero 0 goes back to level 1 and heroes 1 and 2 to level 0; later entries stay. Levels {5, 3,
    // 3, 2} become {1, 0, 0, 2}.
    for (int h = 0; h < 3 && static_cast<size_t>(h) < gm.levelHero.size(); ++h)
        gm.levelHero[h] = h == 0 ? 1 : 0;
    // The skill levels are replaced by six zeros, whatever number was stored before.
    for (int h = 0; h < 3; ++h)
        if (auto info = DataController::Get().GetHeroByID(h)) info->lvlSk.assign(6, 0);
    // From here FirstBattle is false, so a skill step still waiting in an Invoke returns without
    // showing anything.
    gm.Tutorial += 1;
    // Whatever hint was up goes with the fight.
    if (engine::GameObject* hint = tu.Get()) engine::Destroy(hint);
    if (ITutorialTip* tip = _tut ? _tut->GetInterface<ITutorialTip>() : nullptr) tip->DestroyAll();
    // With tu empty, an AfterTutSkill that is still pending finds no hint and stops.
    tu = _tut = nullptr;
    if (auto* o = HandMove.Get()) o->SetActive(false);
    if (auto* o = bgTutorial.Get()) o->SetActive(false);
    InstanceBgBlackTut();
    GameManager::LogAnalyticsEvent("EndTutBoss", {});
}

// Starts the chain FadeUp, FadeBg, FadeDown, DestroyBGTUt. The steps test the screen for null, so
// if it does not load the chain still runs to its closing dialogue, only unseen.
void UIGamePlayTest::InstanceBgBlackTut() {
    _bgTut = Instantiate(gameObject()->engine(), kBlackScreen, pointMid.Get());
    a = 0;
    FadeUp();
}

void UIGamePlayTest::FadeUp() {
    a += kFadeStep;
    // Twenty steps make it whole: half a step of slack keeps the float sum from asking for a 21st.
    if (a < 1 - kFadeStep / 2) {
        if (auto* image = _bgTut ? _bgTut->GetComponent<engine::Image>() : nullptr)
            image->SetColor({0, 0, 0, a});
        Invoke([this] { FadeUp(); }, kFadeSeconds);
        return;
    }
    // Set to exactly 1 because the summed steps may end slightly beside it. FadeBg runs only now,
    // so the field is cleared behind a fully opaque screen.
    a = 1;
    if (auto* image = _bgTut ? _bgTut->GetComponent<engine::Image>() : nullptr) image->SetColor({0, 0, 0, a});
    FadeBg();
}

void UIGamePlayTest::FadeBg() {
    auto& enemies = GameManager::Get().AllEnemies;
    for (const auto& e : enemies)
        if (engine::GameObject* o = e.Get()) engine::Destroy(o);
    enemies.clear();
    // The fallen team (their colliders are off) and whatever lies on the lane go; the scene's own
    // fixtures (the target registry, the obstacles of the path grid) stay, since the scene runs on under
    // the dialogue.
    for (const auto& hero : _team.Objects())
        if (engine::GameObject* o = hero.Get()) engine::Destroy(o);
    // Each collider is traced up to the actor or the drop that owns it, and that whole object
    // goes. A collider that belongs to neither is left alone.
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({0, 0}, kClearRadius)) {
        if (!c) continue;
        engine::GameObject* o = c->gameObject();
        if (Actor* actor = o->GetInterfaceInParent<Actor>(true))
            engine::Destroy(actor->gameObject());
        else if (AllDrop* drop = o->GetComponentInParent<AllDrop>(true))
            engine::Destroy(drop->gameObject());
    }
    GameManager::Get().isStop = 2;
    engine::Engine& e = gameObject()->engine();
    if (engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(kSword))) {
        engine::GameObject* sword = e.Instantiate(prefab, {0, -2, 0}, engine::Quaternion::Identity());
        // The first camera target is turned to the sword, since the leader it may have followed
        // has just been destroyed. HasTargets makes sure that index 0 exists.
        if (auto* follow = _cam1 ? _cam1->gameObject()->GetComponent<engine::FollowCamera>() : nullptr;
            follow && follow->HasTargets())
            follow->targets()[0].transform = sword->transform();
    } else {
        engine::Log::Error("UIGamePlayTest: \"{}\" did not load: {}", kSword, e.resources().LastError());
    }
    FadeDown();
}

// Mirror of FadeUp: 1, 0.95, 0.9 and so on. After twenty steps the value is about 0, below the
// half-step limit, and the screen is removed instead of coloured once more.
void UIGamePlayTest::FadeDown() {
    a -= kFadeStep;
    if (a > kFadeStep / 2) {
        if (auto* image = _bgTut ? _bgTut->GetComponent<engine::Image>() : nullptr)
            image->SetColor({0, 0, 0, a});
        Invoke([this] { FadeDown(); }, kFadeSeconds);
        return;
    }
    DestroyBGTUt();
}

void UIGamePlayTest::DestroyBGTUt() {
    if (engine::GameObject* bg = _bgTut.Get()) engine::Destroy(bg);
    _bgTut = nullptr;
    TuttextTalking(7, 0);
}

// ---------------------------------------------------------------------------------------- the companion

void UIGamePlayTest::TutorialDragonGoAway() {
    // A companion that is missing or already dead needs no farewell, so the battle goes straight
    // on. Otherwise the way leads through EndPostionDragon, at once or when the leaving skill
    // ends.
    Actor* dragon = _dragon.Get();
    if (!dragon || dragon->Die()) {
        RdGo();
        return;
    }
    auto* skills = dragon->SkillEngine();
    Framework::Skills::BaseSkill* leave = skills ? skills->GetSkillById(kLeavingSkill) : nullptr;
    if (!leave) {
        // A companion without its leaving skill leaves at once.
        EndPostionDragon();
        return;
    }
    // The movement bounds are lifted on all its movement engines before the cast, since they would
    // hold the flight inside the field.
    for (auto* m : dragon->MovementEngines()) m->SetUsingMovementBound(false);
    leave->SetIsLocked(false);
    // Registered before the cast, so an exit raised within Cast itself is heard too.
    // EndPostionDragon may then be called a second time by the check below.
    leave->OnExitEvent().AddListener(this, [this] { EndPostionDragon(); });
    leave->Cast();
    if (!leave->IsExecuting()) EndPostionDragon();  // it could not fly: it leaves at once
}

void UIGamePlayTest::EndPostionDragon() {
    // The skill's exit and the direct calls can both arrive here; only the first one counts, so
    // RdGo is not started twice from this method.
    if (_dragonGone) return;
    _dragonGone = true;
    // The companion is taken out by setting its health to 0, not by destroying its object.
    if (Actor* dragon = _dragon.Get(); dragon && !dragon->Die())
        if (auto* health = dragon->Health()) health->SetCurrentHealth(0);
    // One icon fewer than the team count stays on: with three in the team, icons 0 and 1 are shown
    // and icon 2 goes.
    for (size_t i = 0; i < bgIconHero.size(); ++i)
        if (auto* icon = bgIconHero[i].Get())
            icon->gameObject()->SetActive(static_cast<int>(i) < _team.Count() - 1);
    RdGo();
}
