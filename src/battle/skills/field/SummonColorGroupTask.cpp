/*
 * Two signals drive the cast: the animation event sets up the fight, and actor deaths decide
 * whether it ends early. OnCasting resets the state, OnAttack spawns the groups and starts the
 * charge, OnExecuting counts it down, and OnActorDie either respawns a group or breaks the charge.
 * _golemDicts keeps the living golems by colour index and _golemLookup the instance ids of the
 * same golems, so the two must change together.
 */
#include "battle/skills/field/SummonColorGroupTask.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Engine.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/camera/FollowCamera.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;
using Character::BattleEvents;

namespace {
// Skill id given to the dealer when a broken charge hurts the allies; the explosion passes the
// skill's own Id() instead.
constexpr int NO_SKILL = -999;
}

void SummonColorGroupTask::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_timerTemplate", _timerTemplate);
    f("_animation", _animation);
    f("_chargingAnimation", _chargingAnimation);
    f("_spawnEvent", _spawnEvent);
    f("_chargingDuration", _chargingDuration);
    f("_colors", _colors);
    f("_golemTemplates", _golemTemplates);
    engine::Bounded(f, "_amountPerGroup", _amountPerGroup, 0, 1000);
    f("_chargingEffects", _chargingEffects);
    f("_explodeEffect", _explodeEffect);
    f("_damageDealer", _damageDealer);
}

// Looks up with find, so asking for an unknown colour adds no entry to the map. The static empty
// list gives the returned reference something that outlives the call.
const Character::ActorList& SummonColorGroupTask::Group(int index) const {
    static const Character::ActorList none;
    auto it = _golemDicts.find(index);
    return it == _golemDicts.end() ? none : it->second;
}

void SummonColorGroupTask::EngineAwake() {
    BaseSkill::EngineAwake();
    _golemLookup.clear();
    _golemDicts.clear();
    // One list per colour. A negative amount is raised to 0 first, since cast to size_t it would
    // ask for an enormous reserve.
    for (int i = 0; i < static_cast<int>(_colors.size()); ++i)
        _golemDicts[i].reserve(static_cast<size_t>(std::max(0, _amountPerGroup)));
}

void SummonColorGroupTask::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &SummonColorGroupTask::OnActorDie));
}

void SummonColorGroupTask::EngineDisable() {
    BaseSkill::EngineDisable();
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &SummonColorGroupTask::OnActorDie));
}

void SummonColorGroupTask::EngineStart() {
    BaseSkill::EngineStart();
    // The returned event data is kept because OnAttack recognises its event by comparing this
    // pointer.
    _eventData =
        _eventLink.Link(this, Caster(), _spawnEvent,
                        [this](engine::TrackEntry& entry, const engine::Event& e) { OnAttack(entry, e); });
}

void SummonColorGroupTask::EngineDestroy() {
    // The linked callback captures this, so it must be gone before the component is.
    _eventLink.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

// An index outside the list is ignored, so there may be fewer effects than colours.
void SummonColorGroupTask::SetChargingEffect(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(_chargingEffects.size())) return;
    if (engine::GameObject* effect = _chargingEffects[static_cast<size_t>(index)].Get())
        effect->SetActive(shown);
}

void SummonColorGroupTask::OnCasting() {
    BaseSkill::OnCasting();
    if (Character::Actor* caster = Caster()) caster->SetActiveCollider(false);
    // Here the index still names the colour of the previous cast; the new one is drawn in
    // OnAttack.
    SetChargingEffect(_currentColorIndex, false);
    _timer = 0;
    _charging = false;
    _doneAnim = false;
}

// Appends to the group without emptying it, so callers clear the list first. A colour with no
// template gets no golems.
void SummonColorGroupTask::SpawnGroup(int index) {
    Character::Actor* caster = Caster();
    if (!caster || index < 0 || index >= static_cast<int>(_golemTemplates.size())) return;
    engine::GameObject* golem = _golemTemplates[static_cast<size_t>(index)].Get();
    if (!golem) return;
    for (int n = 0; n < _amountPerGroup; ++n) {
        const engine::Vector3 at = MathUtils::RandomPointInBound2D(caster->MovementEngine()->MovementBound());
        auto* actor = PoolFactory::Spawn<Character::Actor>(golem, at, engine::Quaternion::Identity());
        if (!actor) continue;
        _golemDicts[index].push_back(actor);
        // OnActorDie tests this id before anything else; a golem missing here would die without
        // any effect on the charge.
        _golemLookup.insert(actor->gameObject()->GetInstanceID());
    }
}

void SummonColorGroupTask::OnAttack(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    // A null _eventData is refused on its own, otherwise it would match an event that carries no
    // data.
    if (!IsExecuting() || !caster || !_eventData || e.data != _eventData) return;
    if (!caster->AnimationEngine()->IsPlaying(_animation)) return;
    _charging = true;
    // Golems still standing from an earlier cast are forgotten, not killed: their deaths no longer
    // count for this charge.
    _golemLookup.clear();
    for (auto& [index, golems] : _golemDicts) golems.clear();
    if (engine::Engine* eng = engine::Engine::CurrentOrNull())
        if (auto* cam = eng->FindObjectOfType<engine::FollowCamera>()) cam->Shake(0);
    const int groups = static_cast<int>(_colors.size());
    // The upper bound is exclusive: four colours give an index from 0 to 3. The colour is fixed
    // before the spawns, so a golem's death is always judged against this cast's mark.
    _currentColorIndex = groups > 0 ? engine::Random::Range(0, groups) : 0;
    SetChargingEffect(_currentColorIndex, true);
    if (_timerTemplate)
        _timerObject =
            PoolFactory::Spawn(_timerTemplate.Get(), engine::Vector3{}, engine::Quaternion::Identity());
    for (int i = 0; i < groups; ++i) SpawnGroup(i);
}

void SummonColorGroupTask::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    if (!caster) return;
    // _doneAnim limits the switch to one per cast; without it the charging animation could be
    // started again on later frames.
    if (!_doneAnim && CasterEvents::Finished(caster, _animation, false)) {
        _doneAnim = true;
        caster->AnimationEngine()->ChangeAnimation(_chargingAnimation, true);
    }
    // Time counts from the animation event, not from the cast. With a duration of 5 and the event
    // one second in, the explosion comes about six seconds after the cast began.
    if (!_charging) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _chargingDuration) return;
    _timer = 0;
    if (_explodeEffect)
        PoolFactory::Spawn(_explodeEffect.Get(), engine::Vector3{}, engine::Quaternion::Identity());
    // Walks its own list, so deaths caused by the damage cannot disturb the loop.
    const Character::ActorList enemies = caster->TargetFinder()->InSightEnemy();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        if (!enemy) continue;
        if (enemy->Health()) enemy->Health()->SetInvincible(false);
        if (Damage::DamageDealer* dealer = _damageDealer.Get()) dealer->DealDamage(caster, enemy, Id());
    }
    SetIsExecuting(false);
}

// Takes the dead golem out of both collections, then acts on its colour. With three golems per
// group and colour 2 marked, a death in colour 0 kills the other two and spawns three new ones,
// while a death in colour 2 leaves two to go.
void SummonColorGroupTask::OnActorDie(Character::Actor* actor) {
    if (!IsExecuting() || !actor || !_golemLookup.count(actor->gameObject()->GetInstanceID())) return;
    const int id = actor->gameObject()->GetInstanceID();
    int group = -1;
    for (auto& [index, golems] : _golemDicts) {
        auto it = std::find_if(golems.begin(), golems.end(),
                               [actor](const auto& ref) { return ref.Get() == actor; });
        if (it == golems.end()) continue;
        golems.erase(it);
        group = index;
        break;
    }
    _golemLookup.erase(id);
    if (group < 0) return;
    Character::ActorList& golems = _golemDicts[group];
    if (group != _currentColorIndex) {
        // The survivors are moved aside so that the group is empty before any of them dies; clear
        // is needed because a moved-from list has no promised content.
        const Character::ActorList rest = std::move(golems);
        golems.clear();
        for (const auto& ref : rest) {
            Character::Actor* golem = ref.Get();
            if (!golem) continue;
            // The id goes before the health does. If the death is announced inside the write,
            // OnActorDie finds no id and returns instead of spawning the group a second time.
            _golemLookup.erase(golem->gameObject()->GetInstanceID());
            if (golem->Health()) golem->Health()->SetCurrentHealth(0);
        }
        SpawnGroup(group);
        return;
    }
    if (!golems.empty()) return;
    Character::Actor* caster = Caster();
    if (!caster) return;
    const Character::ActorList allies = caster->TargetFinder()->InSightAllies();
    for (size_t i = allies.size(); i-- > 0;)
        if (Character::Actor* ally = allies[i].Get(); ally && _damageDealer)
            _damageDealer->DealDamage(caster, ally, NO_SKILL);
    // Only a ShivaActor has this flag; for another caster the charge simply ends.
    if (auto* shiva = dynamic_cast<Character::ShivaActor*>(caster)) shiva->Vulnerable = true;
    SetIsExecuting(false);
}

void SummonColorGroupTask::OnExit() {
    BaseSkill::OnExit();
    // The reference is dropped after the despawn, so a later exit cannot despawn an object that
    // the pool has meanwhile handed out again.
    if (engine::GameObject* timer = _timerObject.Get()) PoolFactory::Despawn(timer);
    _timerObject = nullptr;
    SetChargingEffect(_currentColorIndex, false);
    _charging = false;
    _doneAnim = false;
    // Counterpart of the switch-off in OnCasting.
    if (Character::Actor* caster = Caster()) caster->SetActiveCollider(true);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SummonColorGroupTask);
