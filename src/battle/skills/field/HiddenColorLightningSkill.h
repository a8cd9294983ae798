#pragma once
// The DrTamp boss's shell game: coloured circles appear, one colour is secretly the target, the circles
// swap colours step by step, flash and turn white; then lightning strikes every hero in sight except those
// standing inside the circle holding the target colour. The strike animation tells the target colour.
// A cast runs two passes (fewer when no enemy is in sight at a pass start) with the boss's body collider
// off; whenever it ends the boss becomes vulnerable.
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class HiddenColorLightningSkill : public BaseSkill {
public:
    static constexpr int NUMBER_OF_TARGET_COLOR_PER_CAST = 2;

    // What a watcher of the field sees (and tests read): each circle's colour and the pass in hand.
    engine::Color AreaColor(int index) const;
    bool AreaShown(int index) const;
    std::optional<engine::Color> TargetColor() const { return _targetColor; }
    int TargetArea() const { return _targetArea; }
    int RemainingTargetColors() const { return static_cast<int>(_remainingTargetColors.size()); }
    int PassesStarted() const { return _passes; }

    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExit() override;

private:
    engine::Routine Passes();
    void ShowAreas(bool shown);
    // The caster is looked up afresh after every wait of the routine.
    void PlayLooping(const std::string& animation);
    int StrikeIndex(engine::Color target) const;
    void Strike();

    engine::Ref<engine::GameObject> _timer;
    engine::Ref<engine::GameObject> _effect;
    std::vector<engine::Ref<engine::Transform>> _spawnEffectPoints;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _delaySpawnCircles = 0;
    float _waitForSwappingColor = 0;
    float _swapColorTotalDuration = 0;
    int _swapNumber = 0;
    float _flashingDuration = 0;
    float _flashingStepDuration = 0;
    float _waitForLightningStrike = 0;
    std::vector<engine::Color> _colors;
    std::vector<engine::Ref<engine::SpriteRenderer>> _areas;
    std::vector<std::string> _lightingStrikeAnimations;
    int _corHandler = 0;
    std::vector<engine::Color> _remainingColors;
    std::vector<engine::Color> _remainingTargetColors;
    engine::Ref<engine::GameObject> _timerObject;
    std::optional<engine::Color> _targetColor;
    int _targetArea = -1;
    int _passes = 0;
};

}  // namespace Framework::Skills
