/*
 * Moves one cloud in one of two ways, chosen by type. Type 0 is moved by Update alone; for other
 * types Start stores the position and Drift runs a tween whose end puts the cloud back and calls
 * Drift again.
 */
#include "meta/campaign/CloudMap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kFallBottom = -8400;
}

void CloudMap::Fields(engine::FieldVisitor& f) {
    f("cloudType", type);  // "type" names the component in a template
    f("speed", speed);
    f("spriteCloud", spriteCloud);
    f("speedCloudAll", speedCloudAll);
}

void CloudMap::Start() {
    if (type == 0) return;
    pos3 = transform()->position();
    Drift();
}

void CloudMap::Update() {
    if (type != 0) return;
    // One unit per frame, not scaled by elapsed time, so the fall speeds up with the frame rate.
    transform()->Translate({0, -1, 0});
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (rt && rt->anchoredPosition().y < kFallBottom) rt->SetAnchoredPosition({0, 805});
}

void CloudMap::Drift() {
    // The shorter list sets the choice, so one index is valid for both picture and speed.
    const int pictures = static_cast<int>(std::min(spriteCloud.size(), speedCloudAll.size()));
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (pictures < 1 || !rt) return;
    const int k = engine::Random::Range(1, pictures + 1);
    // Stays at 1 or more, which keeps Update from moving a tweened cloud.
    type = k;
    if (auto* img = GetComponent<engine::Image>()) {
        img->SetSprite(spriteCloud[static_cast<size_t>(k - 1)]);
        img->SetNativeSize();
    }
    speed = speedCloudAll[static_cast<size_t>(k - 1)];
    const float y = transform()->localPosition().y;
    const float unitsPerSecond = static_cast<float>(engine::Random::Range(speed, speed + 30));
    const engine::Vector2 from = rt->anchoredPosition();
    const engine::Vector2 to{-1700, y - 1400};
    // A distance of 2600 at 130 units a second takes 20 seconds; the floor avoids a zero duration
    // when the cloud is already at its target.
    const float seconds = std::max(0.1f, engine::Vector2::Distance(from, to) / unitsPerSecond);
    engine::Tweens::Current()
        .To<engine::Vector2>([rt] { return rt->anchoredPosition(); },
                             [rt](engine::Vector2 p) { rt->SetAnchoredPosition(p); }, to, seconds)
        .Easing(engine::Ease::Linear)
        .Bind(gameObject())
        .WhenDone([this] {
            // Must come before Drift, which measures from the current position: otherwise the
            // target would sink another 1400 with each pass.
            transform()->SetPosition(pos3);
            Drift();
        });
}

ENGINE_COMPONENT(CloudMap);
