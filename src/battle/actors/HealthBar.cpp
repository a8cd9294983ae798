/*
 * Animates a unit's health bar and draws it in the world together with status icons and floating
 * numbers. Tick does the changing: it ages the numbers, compares health with the last value shown
 * to create new ones, and moves both fill amounts towards the health fraction. DrawWorld only
 * reads that state, so it shows whatever the last Tick left. OnEnable clears the state of the
 * previous use, so that a unit enabled again starts without old numbers.
 */
#include "battle/actors/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MarkRow.h"
#include "engine/render/PictureBook.h"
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
    // Looked up again on each call for as long as the shared reference is empty.
    if (!s_mainCamera) s_mainCamera = engine::Camera::main();
    return s_mainCamera.Get();
}

// The -1 marks that no health was seen yet, so the first Tick takes the current value as its
// baseline instead of showing the jump. Clearing _caughtUp makes the fills move again even if the
// fraction is the same as before.
void HealthBar::OnEnable() {
    _numbers.clear();
    _lastHealth = -1;
    _settle = 0;
    _caughtUp = false;
}

void HealthBar::Initialize() {
    MainCamera();
    // An image already set through the fields wins over the child lookup. If neither gives one,
    // the reference stays empty and that bar is skipped when ticking and drawing.
    if (!_fadingBar)
        if (engine::Transform* t = transform()->Find("FadingBar"))
            _fadingBar = t->gameObject()->GetComponent<engine::Image>();
    if (!_healthBar)
        if (engine::Transform* t = transform()->Find("HealthBar"))
            _healthBar = t->gameObject()->GetComponent<engine::Image>();
}

namespace {
// Seconds a number stays up; DrawWorld divides its age by this to get a progress from 0 to 1.
constexpr float kNumberLife = 0.9f;
constexpr int kStatusRows = 2;
}  // namespace

std::string HealthBar::StatusPicture(const std::string& statusName) {
    std::string n = statusName;
    // Searching backwards from position 0 matches only at the very start, and 7 is the length of
    // the prefix; other names are kept whole.
    if (n.rfind("Status_", 0) == 0) n = n.substr(7);
    return "Status/" + n;
}

void HealthBar::Tick(const IHealth* health) {
    if (!health) return;
    float dt = engine::Time::deltaTime();
    for (FloatingNumber& n : _numbers) n.age += dt;
    std::erase_if(_numbers, [](const FloatingNumber& n) { return n.age >= kNumberLife; });
    float now = health->CurrentHealth();
    if (!std::isfinite(now)) now = 0;
    _settle += dt;
    // While the unit settles in (its attributes fill its health), changes are not shown.
    if (_lastHealth < 0 || _settle < 0.25f) {
        // For the first 0.25 seconds after enabling, the baseline follows health, so a fill from 0
        // to 100 shows no "+100".
        _lastHealth = now;
    } else if (std::fabs(now - _lastHealth) >= 1) {  // whole points: regeneration's crumbs add up first
        if (_showNumbers) {
            // New numbers are appended, so the front one is the oldest; at most six are kept.
            if (_numbers.size() >= 6) _numbers.erase(_numbers.begin());
            // Cycles through five sideways offsets, -0.18, -0.09, 0, 0.09 and 0.18, so that
            // numbers following each other closely do not cover one another.
            float drift = static_cast<float>((_numberCount++ % 5) - 2) * 0.09f;
            _numbers.push_back({now - _lastHealth, 0, drift});
        }
        // Moved only when a whole point has gathered: at 0.3 per frame the fourth frame reaches
        // 1.2 and shows "+1". It also moves while numbers are off, so turning them on later does
        // not show the sum of earlier changes.
        _lastHealth = now;
    }
    float p = health->CurrentHealthPercentage();
    if (!std::isfinite(p)) p = 0;  // a bar never shows a non-finite fill
    // Both bars caught up with this fraction when last moved: a step towards it leaves them where they
    // are, and a crowd's bars are not looked at again until the fraction changes.
    if (_caughtUp && p == _caughtUpAt) return;
    engine::Image* fading = _fadingBar.Get();
    engine::Image* bar = _healthBar.Get();
    // Each step covers a share of the remaining gap. With a frame of 0.02 s and the default
    // speeds, a drop from 1 to 0.5 takes the trailing bar to 0.98 and the health bar to 0.9.
    if (fading) fading->SetFillAmount(engine::math::Lerp(fading->fillAmount(), p, dt * _fadingSpeed));
    if (bar) bar->SetFillAmount(engine::math::Lerp(bar->fillAmount(), p, dt * _healthSpeed));
    // Needs exact equality on both images; if one is missing this stays false and the other is
    // stepped every frame.
    _caughtUp = fading && bar && fading->fillAmount() == p && bar->fillAmount() == p;
    _caughtUpAt = p;
}

void HealthBar::DrawWorld(engine::DrawList& list) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::Vector3 c = transform()->position();
    // The transform marks the middle of the bar's bottom edge.
    engine::Vector2 lowerLeft{c.x - _worldSize.x * 0.5f, c.y};
    list.FilledRect(lowerLeft, _worldSize, engine::Color{0, 0, 0, 0.6f}, 50);
    // Any sprite name containing "red" counts as the enemy side; without a fill image the bar is
    // green.
    bool enemy = _fill && _fill->sprite().find("red") != std::string::npos;
    engine::Color barColor =
        enemy ? engine::Color{0.9f, 0.15f, 0.15f, 1} : engine::Color{0.2f, 0.85f, 0.25f, 1};
    // Both fills start at the left edge and the health fill covers this one, so white shows only
    // where the trailing bar is longer, as after a loss.
    if (engine::Image* fading = _fadingBar.Get())
        list.FilledRect(lowerLeft, {_worldSize.x * fading->fillAmount(), _worldSize.y},
                        engine::Color{1, 1, 1, 0.7f}, 51);
    if (engine::Image* bar = _healthBar.Get())
        list.FilledRect(lowerLeft, {_worldSize.x * bar->fillAmount(), _worldSize.y}, barColor, 52);
    list.Rect(lowerLeft, _worldSize, engine::Color{0, 0, 0, 0.9f}, 1, 53);

    // The statuses the unit carries, in rows above the bar: as many as fit over it, two rows, and "+n"
    // for the rest.
    if (engine::Transform* root = transform()->parent())
        if (auto* actor = root->gameObject()->GetComponent<Actor>())
            if (IStatusEngine* statuses = actor->StatusEngine()) {
                auto& book = gameObject()->engine().Module<engine::PictureBook>();
                std::vector<std::string> names;
                for (const auto& ref : statuses->Statuses()) {
                    const Status::BaseStatus* st = ref.Get();
                    // Statuses that are gone or inactive get no icon and do not count towards the
                    // hidden rest.
                    if (!st || !st->gameObject()->activeInHierarchy()) continue;
                    std::string name = StatusPicture(st->gameObject()->name());
                    names.push_back(book.Has(name) ? name : "Status/Generic");
                }
                const float icon = _worldSize.y * 3;
                const float gap = icon * 0.1f;
                // n icons need n * icon + (n - 1) * gap, hence the added gap. With the default
                // size the icon is 0.24, the gap 0.024 and the width 0.96, which gives 3 per row;
                // the lower limit of 1 keeps a column on very narrow bars.
                const int perRow = std::max(1, static_cast<int>((_worldSize.x * 1.2f + gap) / (icon + gap)));
                engine::MarkRow row = engine::LayOutMarks(static_cast<int>(names.size()),
                                                          {c.x, c.y + _worldSize.y + icon * 0.65f}, icon, gap,
                                                          perRow, kStatusRows);
                for (size_t i = 0; i < row.slots.size(); ++i)
                    list.Picture(row.slots[i], {icon, icon}, names[i], engine::Color::White(), 54)
                        .pictureFlags = engine::DrawItem::Backdrop;
                if (row.hidden > 0) {
                    list.FilledCircle(row.moreAt, icon * 0.5f, engine::Color{0, 0, 0, 0.7f}, 54);
                    list.Text(row.moreAt + engine::Vector2{0, -icon * 0.3f}, row.MoreText(), icon * 0.6f,
                              engine::Color::White(), 0, 55);
                }
            }

    // Health lost and gained, rising from the bar and fading.
    for (const FloatingNumber& n : _numbers) {
        float t = n.age / kNumberLife;
        // Fully opaque for the first 60% of its life, then fading evenly to 0: at t = 0.8 the
        // alpha is 0.5.
        float fade = t < 0.6f ? 1.0f : 1 - (t - 0.6f) / 0.4f;
        engine::Color col =
            n.amount < 0 ? engine::Color{1, 0.96f, 0.85f, fade} : engine::Color{0.4f, 1, 0.45f, fade};
        // The sign comes from the amount and the digits from its rounded size, so -12.4 reads
        // "-12".
        std::string text =
            (n.amount < 0 ? "-" : "+") + std::to_string(static_cast<long>(std::lround(std::fabs(n.amount))));
        engine::Vector2 at{c.x + n.drift, c.y + 0.25f + t * 0.7f};
        // Starts at 80% of full size and grows to it within the first 15% of its life.
        float size = 0.26f * (t < 0.15f ? 0.8f + t * 1.4f : 1.0f);
        // A dark copy, slightly offset, keeps the number readable on bright ground.
        list.Text(at + engine::Vector2{0.02f, -0.02f}, text, size, engine::Color{0, 0, 0, fade * 0.8f}, 0,
                  55);
        list.Text(at, text, size, col, 0, 56);
    }
}

}  // namespace Framework::Character::UI

ENGINE_COMPONENT(Framework::Character::UI::HealthBar);
