#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace engine {

// The engine's cameras, each from when it first wakes (the engine wakes only the components of scene
// objects, never a template's) until it is freed, in the order of their objects in the engine and then of
// their components on the object: the order a walk of every object's components meets them. Objects are
// only ever added at the end of the engine's list and their components at the end of theirs, each with an
// instance id above all before it, so the ids give that order. The choice of the frame's camera then looks
// at these few rather than walking every object and casting each of its components, twice a frame.
class CameraList : public EngineModule {
public:
    explicit CameraList(Engine&) {}
    std::vector<Camera*> cameras;

    void Add(Camera* c) {
        auto before = [](const Camera* a, const Camera* b) {
            const int objectA = a->gameObject()->GetInstanceID(), objectB = b->gameObject()->GetInstanceID();
            return objectA != objectB ? objectA < objectB : a->GetInstanceID() < b->GetInstanceID();
        };
        cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), c, before), c);
    }
    void Remove(Camera* c) { std::erase(cameras, c); }
};

void Camera::Enlist() {
    if (list_ || !gameObject() || gameObject()->isTemplate()) return;
    list_ = &gameObject()->engine().Module<CameraList>();
    list_->Add(this);
}

void Camera::Awake() {
    Enlist();
}

void Camera::OnEnable() {
    Enlist();
}

Camera::~Camera() {
    if (list_) list_->Remove(this);
}

Camera* Camera::MainOf(const Engine& engine) {
    const CameraList* list = engine.FindModule<CameraList>();
    if (!list) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : list->cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::ViewOf(const Engine& engine) {
    Camera* main = MainOf(engine);
    Camera* best = main;
    const CameraList* list = engine.FindModule<CameraList>();
    if (!list) return best;
    for (Camera* c : list->cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Camera* Camera::main() {
    Engine* e = Engine::CurrentOrNull();
    return e ? MainOf(*e) : nullptr;
}

int Camera::pixelWidth() const {
    return gameObject()->engine().options().screenWidth;
}
int Camera::pixelHeight() const {
    return gameObject()->engine().options().screenHeight;
}
float Camera::aspect() const {
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}
float Camera::pixelsPerUnit() const {
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return static_cast<float>(pixelHeight()) / (2 * size);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Transform* t = transform();
    Vector3 local = t->rotation().Inverse() * (world - t->position());
    float ppu = pixelsPerUnit();
    return {static_cast<float>(pixelWidth()) / 2 + local.x * ppu,
            static_cast<float>(pixelHeight()) / 2 + local.y * ppu, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Transform* t = transform();
    float ppu = pixelsPerUnit();
    Vector3 local{(screen.x - static_cast<float>(pixelWidth()) / 2) / ppu,
                  (screen.y - static_cast<float>(pixelHeight()) / 2) / ppu, screen.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint(
        {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z});
}

Rect Camera::ViewRect() const {
    float h = orthographicSize * 2, w = h * aspect();
    Vector3 p = transform()->position();
    return Rect{p.x - w / 2, p.y - h / 2, w, h};
}

void Camera::Fields(FieldVisitor& f) {
    f("orthographicSize", orthographicSize);
    f("backgroundColor", backgroundColor);
    f("depth", depth);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Camera);
