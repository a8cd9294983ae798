#pragma once
// A unit's health bar: a trailing bar and a health bar whose fill amounts catch up with the unit's
// health fraction late in every frame. It also draws itself in the world above the unit, since the
// bar's images hang under the unit rather than under a screen canvas: the bar, the icons of the
// unit's statuses above it ("Status/<name>" pictures, the template's "Status_" prefix dropped), and
// the numbers of the health it loses (white) or gains (green), rising and fading from the bar.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace Framework::Character {
class IHealth;
}

namespace Framework::Character::UI {

class HealthBar : public engine::Behaviour, public engine::IWorldDrawable {
public:
    // Called once from the actor's creation: finds the bars by child name when unset.
    void Initialize();
    // Late in every frame, from the actor.
    void Tick(const IHealth* health);

    engine::Image* FadingBar() const { return _fadingBar.Get(); }
    engine::Image* HealthBarImage() const { return _healthBar.Get(); }
    // The scene's main camera, looked up once and shared by every bar.
    static engine::Camera* MainCamera();
    // The fill image whose sprite tells the unit's side (set by the actor).
    void SetFillImage(engine::Image* image) { _fill = image; }

    void DrawWorld(engine::DrawList& list) override;
    // The picture of a status kind named after its template ("Status_KnockDown" shows "Status/KnockDown").
    static std::string StatusPicture(const std::string& statusName);
    // Numbers still rising: amount (negative for damage) and age in seconds.
    struct FloatingNumber {
        float amount = 0;
        float age = 0;
        float drift = 0;
    };
    const std::vector<FloatingNumber>& FloatingNumbers() const { return _numbers; }
    // Off where the battle's HUD shows the numbers of hits and heals itself.
    void SetShowNumbers(bool show) {
        _showNumbers = show;
        if (!show) _numbers.clear();
    }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Image> _fadingBar;
    engine::Ref<engine::Image> _healthBar;
    float _fadingSpeed = 2;
    float _healthSpeed = 10;
    engine::Vector2 _worldSize{0.8f, 0.08f};
    engine::Ref<engine::Image> _fill;
    bool _showNumbers = true;
    std::vector<FloatingNumber> _numbers;
    float _lastHealth = -1;
    float _settle = 0;
    int _numberCount = 0;
    // Whether both bar images showed _caughtUpAt after their last step.
    bool _caughtUp = false;
    float _caughtUpAt = 0;
    static engine::Ref<engine::Camera> s_mainCamera;
};

}  // namespace Framework::Character::UI
