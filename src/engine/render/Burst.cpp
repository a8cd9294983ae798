/*
 * Spawn fills in a new object's fields, Update adds to the age and ends the object, and DrawWorld
 * works size and fade out afresh from age over life, keeping no drawing state between frames.
 */
#include "engine/render/Burst.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

Burst* Burst::Spawn(Engine& engine, Vector2 centre, float radius, const std::string& picture, Color ring,
                    float life) {
    GameObject* o = engine.CreateGameObject("Burst");
    o->transform()->SetPosition({centre.x, centre.y, 0});
    auto* b = o->AddComponent<Burst>();
    b->picture_ = picture;
    b->radius_ = std::max(0.05f, radius);
    // The floor keeps DrawWorld from dividing by zero.
    b->life_ = std::max(0.05f, life);
    b->ring_ = ring;
    return b;
}

void Burst::Update() {
    age_ += Time::deltaTime();
    if (age_ >= life_) Destroy(gameObject());
}

void Burst::DrawWorld(DrawList& list) {
    float t = std::clamp(age_ / life_, 0.0f, 1.0f);
    // Slow at first, then quick: halfway through the life the fade is still 0.75, at the end 0.
    float fade = 1 - t * t;
    Vector3 p = transform()->position();
    Vector2 c{p.x, p.y};
    // From 0.35 of the radius at birth to all of it at the end; halfway, 0.675.
    float r = radius_ * (0.35f + 0.65f * t);
    // Flat on the ground: squashed like the units' shadows, under the units standing in it.
    list.FilledEllipse(c, {r, r * 0.45f}, Color{ring_.r, ring_.g, ring_.b, 0.18f * fade}, -1);
    list.FilledEllipse(c, {r * 1.02f, r * 0.47f}, Color{ring_.r, ring_.g, ring_.b, 0.35f * fade}, -1);
    list.FilledEllipse(c, {r * 0.9f, r * 0.39f}, Color{ring_.r, ring_.g, ring_.b, 0.12f * fade}, -1);
    if (!picture_.empty()) {
        float s = radius_ * (0.5f + 0.4f * t);
        list.Picture({c.x, c.y + s * 0.3f}, {s, s}, picture_, Color{1, 1, 1, fade}, 6);
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::Burst);
