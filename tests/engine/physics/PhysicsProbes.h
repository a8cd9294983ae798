/*
 * Turns physics callbacks into strings a test can compare, and builds the objects that cause them.
 * A test places objects, gives them colliders and bodies, steps the engine, then reads what a
 * listener on one of those objects heard. The 2D listener also keeps the collision records
 * themselves, while the 3D one keeps strings alone. The helpers return the object or component
 * they made, so calls can be nested or the result adjusted afterwards.
 */
#pragma once
// Behaviours that record the physics notices they hear, and helpers to build small 2D scenes.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ITrigger3DListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

// Every notice as "<Kind>:<other object's name>", in the order heard.
class ContactProbe : public engine::Behaviour {
public:
    // Trigger and collision notices share this list, so their relative order can be checked.
    std::vector<std::string> heard;
    // Gets enter and exit records alike, in the order heard. Take leaves it untouched, so it keeps
    // growing over a whole test.
    std::vector<engine::Collision2D> collisions;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("Exit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        heard.push_back("CollisionEnter:" + c.gameObject->name());
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        heard.push_back("CollisionExit:" + c.gameObject->name());
        collisions.push_back(c);
    }
    // Hands over what was heard since the last call and starts afresh, so a test can check one
    // step at a time.
    std::vector<std::string> Take() {
        auto h = heard;
        heard.clear();
        return h;
    }

private:
    // Reads the name at once, so the entry stays valid after the other object is gone; other must
    // not be null.
    void Note(const char* kind, engine::Collider2D* other) {
        heard.push_back(std::string(kind) + ":" + other->gameObject()->name());
    }
};

class Listener3D : public engine::Behaviour, public engine::ITrigger3DListener {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(engine::Collider* other) override {
        heard.push_back("Enter:" + other->gameObject()->name());
    }
    void OnTriggerStay(engine::Collider* other) override {
        heard.push_back("Stay:" + other->gameObject()->name());
    }
    void OnTriggerExit(engine::Collider* other) override {
        heard.push_back("Exit:" + other->gameObject()->name());
    }
};

// Runs frames until the engine has taken exactly one more fixed step.
inline void StepPhysics(engine::Engine& e) {
    float before = e.timeState().fixedTime;
    // Stops at the first frame that changes fixedTime, and gives up after four frames without
    // telling the caller.
    for (int i = 0; i < 4 && e.timeState().fixedTime == before; ++i) e.Frame();
}
inline void StepPhysics(engine::Engine& e, int steps) {
    for (int i = 0; i < steps; ++i) StepPhysics(e);
}

inline engine::GameObject* Place(engine::Engine& e, const std::string& name, engine::Vector2 at,
                                 int layer = 0) {
    engine::GameObject* o = e.CreateGameObject(name);
    o->transform()->SetPosition({at.x, at.y, 0});
    o->SetLayer(layer);
    return o;
}

inline engine::CircleCollider2D* AddCircle(engine::GameObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
}

inline engine::BoxCollider2D* AddBox(engine::GameObject* o, engine::Vector2 size, bool trigger = false) {
    auto* c = o->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
}

// Gravity is 0 unless asked for, so a body placed by a test is not pulled away while steps run.
inline engine::Rigidbody2D* AddBody(engine::GameObject* o, engine::RigidbodyType2D type,
                                    float gravityScale = 0) {
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(gravityScale);
    return rb;
}

}  // namespace physicstest
