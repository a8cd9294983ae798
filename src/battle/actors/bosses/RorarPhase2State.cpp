/*
 * Runs a timed fight in which a countdown kills the heroes when it runs out and killed ghosts add
 * time to it. Awake fills the timer and subscribes to the events, Start launches the _Spawn
 * coroutine, Update counts down, and OnKilledBy takes a ghost off _ghosts and adds seconds.
 * TimeOut and OnRavudeDie both lead to EndGame, whose _end flag stops the countdown and bars a
 * second end sequence. BreakClock closes the scene in slow motion.
 */
#include "battle/actors/bosses/RorarPhase2State.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/bosses/RorarAttributeData.h"
#include "battle/actors/states/ActorIdleState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/Constants.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

using BrackwynGames::Pooling::PoolFactory;

void RorarPhase2State::Fields(engine::FieldVisitor& f) {
    f("_actor", _actor);
    f("_floatingTimeText", _floatingTimeText);
    f("_clock", _clock);
    f("_endGameEffect", _endGameEffect);
    f("_spawnGhostTrans", _spawnGhostTrans);
    f("_minute", _minute);
    f("_secs", _secs);
    f("_maxSecs", _maxSecs);
    f("_blackGhost", _blackGhost);
    f("_spawnPeriod", _spawnPeriod);
    f("_twoGhostChance", _twoGhostChance);
    f("_increaseTimerRange", _increaseTimerRange);
    f("_clockPiecePrefabs", _clockPiecePrefabs);
}

void RorarPhase2State::Awake() {
    _timer = _maxSecs;
    _ghosts.clear();
    // The subscriptions last from Awake to OnDestroy, so kills still count while the component is
    // disabled.
    if (!_listening) {
        BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                             BattleEvents::ActorsSkillHandler(this, &RorarPhase2State::OnKilledBy));
        BattleEvents::Listen(BattleEvents::Key::ALL_RAVUDE_DIE,
                             BattleEvents::Callback<>(this, &RorarPhase2State::OnRavudeDie));
        _listening = true;
    }
    if (engine::GameObject* text = _floatingTimeText.Get()) PoolFactory::WarmPool(text, 5);
}

void RorarPhase2State::OnDestroy() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &RorarPhase2State::OnKilledBy));
    BattleEvents::Unlisten(BattleEvents::Key::ALL_RAVUDE_DIE,
                           BattleEvents::Callback<>(this, &RorarPhase2State::OnRavudeDie));
    _listening = false;
}

void RorarPhase2State::Start() {
    _end = false;
    // The handle is kept so that EndGame can stop the stream of ghosts.
    _coroutine = StartCoroutine(_Spawn());
}

engine::Routine RorarPhase2State::_Spawn() {
    while (true) {
        // Drawn anew for each wave, so one and two ghosts alternate by chance.
        const int count = BrackwynGames::Util::MathUtils::RandomBoolean(_twoGhostChance) ? 2 : 1;
        // Read for each wave, so a spawn point that moves is followed; without one the ghosts
        // appear at this object.
        const engine::Vector3 at = _spawnGhostTrans ? _spawnGhostTrans->position() : transform()->position();
        for (int i = 0; i < count; ++i)
            if (Actor* ghost = SpawnMonster(_blackGhost.Get(), GhostMonsterId, at)) _ghosts.push_back(ghost);
        // A period of 0 still waits a frame, so the stream never spins within one frame.
        if (_spawnPeriod > 0)
            co_await engine::WaitForSeconds{_spawnPeriod};
        else
            co_await engine::NextFrame{};
    }
}

Actor* RorarPhase2State::SpawnMonster(engine::GameObject* prefab, int id, engine::Vector3 position) {
    if (!prefab) return nullptr;
    Actor* monster = PoolFactory::Spawn<Actor>(prefab, position, engine::Quaternion::Identity());
    if (!monster) return nullptr;
    // Without a boss the monster keeps the team, bar and bound it was spawned with, but still gets
    // its stats.
    if (Actor* boss = _actor.Get()) {
        monster->ChangeTeam(boss->TeamId());
        monster->SetHPBarSprite(boss->HPBarSprite());
        monster->MovementEngine()->MovementBound().Copy(boss->MovementEngine()->MovementBound());
    }
    if (Attributes::AttributeGroup* group = monster->Attribute()) {
        RorarAttributeData data = RorarAttributeData::ForCurrentStage(id);
        // Replaces the health worked out from the table, so ghosts have the same health at every
        // stage. It has to come before ApplyTo, which writes the values to the group.
        data.hp = GhostHealth;
        data.ApplyTo(*group);
    }
    return monster;
}

void RorarPhase2State::Update() {
    if (_end) return;
    _timer -= engine::Time::deltaTime();
    // Only the display is capped. Time won beyond _maxSecs is kept: with a maximum of 60, a timer
    // at 58 that gains 5 stands at 63 and shows 60 until the extra 3 seconds are used up.
    SetTextTime(std::clamp(_timer, 0.0f, _maxSecs));
    // Runs once, because EndGame sets _end and the next Update returns at the top.
    if (_timer <= 0) TimeOut();
}

// Stills the allies, starts the end sequence, then kills the heroes and the remaining ghosts.
// Without a boss there is no target finder to ask, so only the end sequence and the ghosts are
// dealt with.
void RorarPhase2State::TimeOut() {
    Actor* boss = _actor.Get();
    if (boss) {
        const ActorList allies = boss->TargetFinder()->InSightAllies();
        for (const engine::Ref<Actor>& ref : allies)
            if (Actor* ally = ref.Get()) {
                // The AI is switched off so that an ally stays in the idle state it is put in.
                ally->SetEnableAI(false);
                ally->ChangeState<ActorIdleState>();
            }
    }
    EndGame();
    if (boss) {
        // Held as a copy, so deaths that change the finder's own list do not disturb the loop.
        const ActorList heroes = boss->TargetFinder()->InSightEnemy();
        for (auto it = heroes.rbegin(); it != heroes.rend(); ++it)
            if (Actor* hero = it->Get())
                if (IHealth* health = hero->Health()) {
                    health->SetInvincible(false);
                    health->SetCurrentHealth(0);
                }
    }
    // The loop needs a copy: a ghost's death may come back through OnKilledBy, which erases from
    // _ghosts and would invalidate the iteration.
    const ActorList ghosts = _ghosts;
    for (const engine::Ref<Actor>& ref : ghosts)
        if (Actor* ghost = ref.Get())
            if (IHealth* health = ghost->Health()) {
                health->SetInvincible(false);
                health->SetCurrentHealth(0);
            }
    _ghosts.clear();
    if (boss) boss->ChangeState<ActorIdleState>();
}

void RorarPhase2State::OnKilledBy(Actor* defender, Actor* attacker, int skillId) {
    // The defender test matters because the link of a vanished ghost also reads as null and would
    // match a null defender.
    auto it = std::find_if(_ghosts.begin(), _ghosts.end(), [defender](const engine::Ref<Actor>& g) {
        return defender && g.Get() == defender;
    });
    if (it == _ghosts.end()) return;
    if (engine::GameObject* text = _floatingTimeText.Get())
        PoolFactory::Spawn(text, defender->CenterPosition(), engine::Quaternion::Identity());
    // The gain is drawn between the two ends of the range, x being the lower and y the upper.
    _timer += engine::Random::Range(_increaseTimerRange.x, _increaseTimerRange.y);
    // Taking the ghost off the list makes its kill count once, and leaves TimeOut only the ghosts
    // still standing.
    _ghosts.erase(it);
}

void RorarPhase2State::SetTextTime(float seconds) {
    // Fractions are dropped: 125.9 becomes 125, shown as 2 minutes and 5 seconds.
    const int whole = static_cast<int>(std::trunc(seconds));
    if (whole < 0) return;
    const auto& plain = Constants::NumberString1Digit();
    const auto& twoDigits = Constants::NumberString2Digit();
    const size_t minutes = static_cast<size_t>(whole / 60);
    const size_t secs = static_cast<size_t>(whole % 60);
    // Minutes beyond the prepared strings are formatted on the spot. The seconds need no such test
    // as long as their table holds the 60 entries from 0 to 59.
    if (engine::Text* text = _minute.Get())
        text->SetText(minutes < plain.size() ? plain[minutes] : std::to_string(minutes));
    if (engine::Text* text = _secs.Get()) text->SetText(twoDigits[secs]);
}

void RorarPhase2State::OnRavudeDie() {
    EndGame();
}

void RorarPhase2State::EndGame() {
    // The time-out kills the heroes, which announces the fall of every hero: one end sequence only.
    if (_end) return;
    _end = true;
    StopCoroutine(_coroutine);
    engine::Ref<RorarPhase2State> self = this;
    auto afterMove = [self] {
        // The component may be gone by the time the camera has moved; then neither timer is
        // started.
        if (!self) return;
        engine::Tweens& tweens = engine::Tweens::Current();
        tweens
            .After(1.0f,
                   [self] {
                       if (RorarPhase2State* s = self.Get()) s->BreakClock();
                   })
            .Bind(self->gameObject());
        // Unlike the timer above, this one is not bound to the object and captures nothing, so the
        // normal time scale does not depend on this component still being there.
        tweens.After(3.0f, [] { engine::Time::SetTimeScale(1); });
    };
    engine::FollowCamera* camera = gameObject()->engine().FindObjectOfType<engine::FollowCamera>();
    engine::Transform* rig = camera ? camera->transform()->parent() : nullptr;
    // The camera lets go of its targets so that following them does not work against the move of
    // the rig.
    if (camera) camera->ClearTargets();
    // Without a rig there is no move to wait for, and the sequence goes on at once.
    if (rig)
        engine::Tweens::Current().MoveTo(rig, {0, 3, 0}, 0.5f).WhenDone(afterMove);
    else
        afterMove();
}

void RorarPhase2State::BreakClock() {
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* clock = _clock.Get();
    // Falls back to this object's position when there is no clock; the effect and the pieces are
    // all placed around this point.
    const engine::Vector3 at = clock ? clock->transform()->position() : transform()->position();
    if (engine::GameObject* effect = _endGameEffect.Get())
        PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    if (clock) clock->SetActive(false);
    for (const engine::Ref<engine::GameObject>& piece : _clockPiecePrefabs) {
        if (!piece) continue;
        // Serves twice: it scatters the piece within 1 unit of the centre on each axis, and it
        // gives the direction in which the piece is pushed outward.
        const engine::Vector3 offset{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                     0};
        engine::GameObject* made =
            PoolFactory::Spawn(piece.Get(), at + offset, engine::Quaternion::Identity());
        engine::Rigidbody2D* body = made ? made->GetComponent<engine::Rigidbody2D>() : nullptr;
        // A piece without a rigid body still appears, but is not pushed.
        if (!body) continue;
        engine::Vector3 dir = offset;
        const float length = dir.Magnitude();
        // Scales the direction to length 1 so that each piece gets an equal push: offset (0.3,
        // 0.4) has length 0.5 and gives (0.6, 0.8), an impulse of (1.8, 2.4). The test avoids
        // dividing by zero when the offset is almost nothing.
        if (length > 1e-6f) dir = dir * (1 / length);
        body->AddForceAtPosition({dir.x * 3, dir.y * 3}, {at.x, at.y}, engine::ForceMode2D::Impulse);
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::RorarPhase2State);
