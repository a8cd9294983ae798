#include "battle/actors/HealthBar.h"

#include <cmath>

#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Framework::Character::UI {

engine::Ref<engine::Camera> HealthBar::s_mainCamera;

void HealthBar::Fields(engine::FieldVisitor& f) {
    f("_fadingBar", _fadingBar);
    f("_healthBar", _healthBar);
    f("_fadingSpeed", _fadingSpeed);
    f("_healthSpeed", _healthSpeed);
    f("_worldSize", _worldSize);
}

engine::Camera* HealthBar::MainCamera() {
    if (!s_mainCamera) s_mainCamera = engine::Camera::main();
    return s_mainCamera.Get();
}

void HealthBar::Initialize() {
    MainCamera();
    if (!_fadingBar)
        if (engine::Transform* t = transform()->Find("FadingBar"))
            _fadingBar = t->gameObject()->GetComponent<engine::Image>();
    if (!_healthBar)
        if (engine::Transform* t = transform()->Find("HealthBar"))
            _healthBar = t->gameObject()->GetComponent<engine::Image>();
}

void HealthBar::Tick(const IHealth* health) {
    if (!health) return;
    float p = health->CurrentHealthPercentage();
    if (!std::isfinite(p)) p = 0;  // a bar never shows a non-finite fill
    float dt = engine::Time::deltaTime();
    if (engine::Image* fading = _fadingBar.Get())
        fading->SetFillAmount(engine::math::Lerp(fading->fillAmount(), p, dt * _fadingSpeed));
    if (engine::Image* bar = _healthBar.Get())
        bar->SetFillAmount(engine::math::Lerp(bar->fillAmount(), p, dt * _healthSpeed));
}

void HealthBar::DrawWorld(engine::DrawList& list) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::Vector3 c = transform()->position();
    engine::Vector2 lowerLeft{c.x - _worldSize.x * 0.5f, c.y};
    list.FilledRect(lowerLeft, _worldSize, engine::Color{0, 0, 0, 0.6f}, 50);
    bool enemy = _fill && _fill->sprite().find("red") != std::string::npos;
    engine::Color barColor =
        enemy ? engine::Color{0.9f, 0.15f, 0.15f, 1} : engine::Color{0.2f, 0.85f, 0.25f, 1};
    if (engine::Image* fading = _fadingBar.Get())
        list.FilledRect(lowerLeft, {_worldSize.x * fading->fillAmount(), _worldSize.y},
                        engine::Color{1, 1, 1, 0.7f}, 51);
    if (engine::Image* bar = _healthBar.Get())
        list.FilledRect(lowerLeft, {_worldSize.x * bar->fillAmount(), _worldSize.y}, barColor, 52);
}

}  // namespace Framework::Character::UI

ENGINE_COMPONENT(Framework::Character::UI::HealthBar);
