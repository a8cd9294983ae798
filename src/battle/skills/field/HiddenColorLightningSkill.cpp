/*
 * Runs a colour-memory attack as a coroutine: circles get shuffled colours, the colours move
 * round, the circles flash and turn white, and lightning then hits the enemies in sight who aren't
 * standing in the circle that held the target colour. OnCasting switches the caster's collider off
 * and starts Passes, which repeats the round and ends the cast itself. OnExit undoes the set-up
 * however the cast ended. _targetArea links the two halves: Passes sets it before the colours
 * vanish, and Strike reads it after the wait.
 */
#include "battle/skills/field/HiddenColorLightningSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;

void HiddenColorLightningSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_timer", _timer);
    f("_effect", _effect);
    f("_spawnEffectPoints", _spawnEffectPoints);
    f("_damageDealer", _damageDealer);
    f("_delaySpawnCircles", _delaySpawnCircles);
    f("_waitForSwappingColor", _waitForSwappingColor);
    f("_swapColorTotalDuration", _swapColorTotalDuration);
    f("_swapNumber", _swapNumber);
    f("_flashingDuration", _flashingDuration);
    f("_flashingStepDuration", _flashingStepDuration);
    f("_waitForLightningStrike", _waitForLightningStrike);
    f("_colors", _colors);
    f("_areas", _areas);
    f("_lightingStrikeAnimations", _lightingStrikeAnimations);
}

engine::Color HiddenColorLightningSkill::AreaColor(int index) const {
    if (index < 0 || index >= static_cast<int>(_areas.size()) || !_areas[static_cast<size_t>(index)])
        return {};
    return _areas[static_cast<size_t>(index)]->color();
}

bool HiddenColorLightningSkill::AreaShown(int index) const {
    if (index < 0 || index >= static_cast<int>(_areas.size()) || !_areas[static_cast<size_t>(index)])
        return false;
    return _areas[static_cast<size_t>(index)]->enabled();
}

void HiddenColorLightningSkill::EngineAwake() {
    BaseSkill::EngineAwake();
    _remainingColors.clear();
    _remainingColors.reserve(4);
    _remainingTargetColors.clear();
    _remainingTargetColors.reserve(4);
}

void HiddenColorLightningSkill::ShowAreas(bool shown) {
    for (const auto& area : _areas)
        if (engine::SpriteRenderer* r = area.Get()) r->SetEnabled(shown);
}

// The result also picks the strike animation, so _lightingStrikeAnimations has to follow the order
// of _colors. A colour not found among the first four falls back to 0.
int HiddenColorLightningSkill::StrikeIndex(engine::Color target) const {
    for (int i = 0; i < 4 && i < static_cast<int>(_colors.size()); ++i)
        if (_colors[static_cast<size_t>(i)] == target) return i;
    return 0;
}

void HiddenColorLightningSkill::OnCasting() {
    BaseSkill::OnCasting();
    if (Character::Actor* caster = Caster()) caster->SetActiveCollider(false);
    // Refilled for each cast, since the passes use the list up and its size decides when they end.
    _remainingTargetColors = _colors;
    _passes = 0;
    _corHandler = StartCoroutine(Passes());
}

void HiddenColorLightningSkill::Strike() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    if (_effect)
        for (const auto& point : _spawnEffectPoints)
            if (engine::Transform* at = point.Get())
                PoolFactory::Spawn(_effect.Get(), at->position(), engine::Quaternion::Identity());
    // Stays null when no target circle is known or it has no collider; then no enemy is spared.
    engine::Collider2D* safe = nullptr;
    if (_targetArea >= 0 && _targetArea < static_cast<int>(_areas.size()))
        if (engine::SpriteRenderer* area = _areas[static_cast<size_t>(_targetArea)].Get())
            safe = area->gameObject()->GetInterface<engine::Collider2D>();
    const Character::ActorList enemies = caster->TargetFinder()->InSightEnemy();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        if (!enemy) continue;
        const engine::Vector3 p = enemy->CachedTransform()->position();
        // Only the enemy's position counts: one that merely overlaps the circle with its body is
        // still hit.
        if (safe && safe->OverlapPoint({p.x, p.y})) continue;
        if (Damage::DamageDealer* dealer = _damageDealer.Get()) dealer->DealDamage(caster, enemy, Id());
    }
}

void HiddenColorLightningSkill::PlayLooping(const std::string& animation) {
    if (Character::Actor* caster = Caster(); caster && !animation.empty())
        caster->AnimationEngine()->ChangeAnimation(animation, true);
}

engine::Routine HiddenColorLightningSkill::Passes() {
    // The smaller size keeps both the circle index and the draw of colours within their lists.
    int count = static_cast<int>(std::min(_colors.size(), _areas.size()));
    for (int i = 0; i < count; ++i)
        if (!_areas[static_cast<size_t>(i)]) count = 0;  // a missing circle is a template error: no pass runs
    while (true) {
        Character::Actor* caster = Caster();
        // Four colours give two passes: the list shrinks from 4 to 3 to 2, and 2 <= 4 - 2 ends the
        // cast. The casts to int matter for a single colour, where the limit is -1 and an unsigned
        // subtraction would wrap; there the check for an empty list stops the loop after one pass.
        if (!caster ||
            static_cast<int>(_remainingTargetColors.size()) <= static_cast<int>(_colors.size()) - 2 ||
            !caster->TargetFinder()->HasEnemyInSight() || _remainingTargetColors.empty() || count == 0) {
            // The routine ends itself: the exit must not stop it from inside.
            _corHandler = 0;
            SetIsExecuting(false);
            co_return;
        }
        ++_passes;
        PlayLooping(CastingAnimation());
        const int pick = engine::Random::Range(0, static_cast<int>(_remainingTargetColors.size()));
        _targetColor = _remainingTargetColors[static_cast<size_t>(pick)];
        _remainingTargetColors.erase(_remainingTargetColors.begin() + pick);
        co_await engine::WaitForSeconds{_delaySpawnCircles};

        // Each colour drawn is removed from this working copy, so no list entry is used for two
        // circles.
        _remainingColors = _colors;
        for (int i = 0; i < count; ++i) {
            const int c = engine::Random::Range(0, static_cast<int>(_remainingColors.size()));
            _areas[static_cast<size_t>(i)]->SetColor(_remainingColors[static_cast<size_t>(c)]);
            _remainingColors.erase(_remainingColors.begin() + c);
        }
        ShowAreas(true);
        co_await engine::WaitForSeconds{_waitForSwappingColor};

        // A total of 3 seconds and 6 swaps gives steps of 0.5 seconds; with no swaps the division
        // is skipped.
        const float step = _swapNumber > 0 ? _swapColorTotalDuration / static_cast<float>(_swapNumber) : 0;
        for (int s = 0; s < _swapNumber && count > 0; ++s) {
            // Every colour moves one circle down and the first goes to the end, so A B C D becomes
            // B C D A. The first is saved because the loop overwrites it at once.
            const engine::Color first = _areas[0]->color();
            for (int i = 0; i + 1 < count; ++i)
                _areas[static_cast<size_t>(i)]->SetColor(_areas[static_cast<size_t>(i + 1)]->color());
            _areas[static_cast<size_t>(count - 1)]->SetColor(first);
            co_await engine::WaitForSeconds{step};
        }

        // A fraction counts as a whole flash: 1 second with steps of 0.3 gives 3.33, so n runs
        // from 0 to 3 and four flashes take 1.2 seconds. Each flash ends with the circles visible.
        const float flashes = _flashingStepDuration > 0 ? _flashingDuration / _flashingStepDuration : 0;
        for (int n = 0; static_cast<float>(n) < flashes; ++n) {
            ShowAreas(false);
            co_await engine::WaitForSeconds{_flashingStepDuration * 0.5f};
            ShowAreas(true);
            co_await engine::WaitForSeconds{_flashingStepDuration * 0.5f};
        }

        _targetArea = -1;
        // Has to run before the circles are whitened below, as the colour is the only link between
        // target and circle. If two circles share the colour, the first is taken.
        for (int i = 0; i < count; ++i)
            if (_areas[static_cast<size_t>(i)]->color() == *_targetColor) {
                _targetArea = i;
                break;
            }
        const float alpha = _colors.empty() ? 1 : _colors[0].a;
        // White hides which circle was which, while the first colour's alpha keeps the circles'
        // transparency.
        for (int i = 0; i < count; ++i) _areas[static_cast<size_t>(i)]->SetColor({1, 1, 1, alpha});
        if (_timer)
            _timerObject =
                PoolFactory::Spawn(_timer.Get(), engine::Vector3{}, engine::Quaternion::Identity());
        const int strike = StrikeIndex(*_targetColor);
        if (strike < static_cast<int>(_lightingStrikeAnimations.size()))
            PlayLooping(_lightingStrikeAnimations[static_cast<size_t>(strike)]);
        co_await engine::WaitForSeconds{_waitForLightningStrike};

        Strike();
        co_await engine::NextFrame{};
        // Cleared only after Strike has used it, so the next pass starts without a target.
        _targetArea = -1;
        _targetColor.reset();
    }
}

void HiddenColorLightningSkill::OnExit() {
    BaseSkill::OnExit();
    if (Character::Actor* caster = Caster()) {
        caster->SetActiveCollider(true);
        // The flags exist on this boss alone; another caster just gets its collider back.
        if (auto* boss = dynamic_cast<Character::DrTampActor*>(caster)) {
            boss->AfterSkill3 = true;
            boss->Vulnerable = true;
        }
    }
    // The handle is still set only if the cast was ended from outside the routine, which zeroes it
    // before ending the cast itself.
    if (_corHandler) StopCoroutine(_corHandler);
    _corHandler = 0;
    if (engine::GameObject* timer = _timerObject.Get()) PoolFactory::Despawn(timer);
    _timerObject = nullptr;
    ShowAreas(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HiddenColorLightningSkill);
