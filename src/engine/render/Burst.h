#pragma once
// A short-lived mark on the ground where something struck an area: a ring that spreads to the area's
// radius and a picture at its middle, both fading, then the object goes. Spawn uses a new object.
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Engine;

class Burst : public Behaviour, public IWorldDrawable {
public:
    // A burst of the picture over a circle of the radius, for `life` seconds.
    static Burst* Spawn(Engine& engine, Vector2 centre, float radius, const std::string& picture,
                        Color ring = Color{1, 0.85f, 0.4f, 1}, float life = 0.45f);

    float age() const { return age_; }
    void DrawWorld(DrawList& list) override;

protected:
    void Update() override;

private:
    std::string picture_;
    float radius_ = 1;
    float life_ = 0.45f;
    float age_ = 0;
    Color ring_{};
};

}  // namespace engine
