/*
 * Forwards scene-object operations to the engine's layers, tweens and 2D physics and to the
 * multi-tag manager. The two tag searches need a manager instance, whereas HasTag goes through a
 * static call. Layer names are resolved to numbers on each call, and the operations that act on a
 * layer by name stop early when the name is unknown.
 */
#include "framework/util/ExtensionSceneObject.h"

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "framework/util/MultiTagManager.h"

using Framework::Util::MultiTagManager;

bool ExtensionSceneObject::HasTag(const engine::GameObject* object, const std::vector<std::string>& tags) {
    return MultiTagManager::CompareTag(object, tags);
}

std::vector<engine::GameObject*> ExtensionSceneObject::FindGameObjectsWithTags(
    const std::vector<std::string>& tags) {
    MultiTagManager* m = MultiTagManager::Instance();
    return m ? m->FindObjectsWithTags(tags) : std::vector<engine::GameObject*>{};
}

std::vector<engine::GameObject*> ExtensionSceneObject::FindGameObjectsWithOnlyTags(
    const std::vector<std::string>& tags) {
    MultiTagManager* m = MultiTagManager::Instance();
    return m ? m->FindObjectsWithOnlyTags(tags) : std::vector<engine::GameObject*>{};
}

bool ExtensionSceneObject::CompareLayer(const engine::GameObject* object, const std::string& layerName) {
    // An undefined name resolves to -1, so it does not match an object on a valid layer.
    return object && object->layer() == engine::Layers::NameToLayer(layerName);
}

void ExtensionSceneObject::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (object) object->SetLayerRecursively(layer);
}

void ExtensionSceneObject::SetLayerRecursively(engine::GameObject* object, const std::string& layerName) {
    int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) return;  // a name the project does not define changes nothing
    SetLayerRecursively(object, layer);
}

engine::Tween ExtensionSceneObject::TranslateToGround(engine::GameObject* object, engine::Vector3 direction,
                                                      float distance, float duration,
                                                      BrackwynGames::EventSystem::Callback<> onStart,
                                                      BrackwynGames::EventSystem::Callback<> onComplete) {
    // The caller gets an empty tween here, and neither callback is invoked.
    if (!object) return {};
    engine::Transform* t = object->transform();
    // The end point is fixed from the position at the time of the call. The direction is not
    // normalised, so its length scales the distance: (0, -2, 0) with distance 3 moves the object 6
    // units down.
    engine::Tween tween =
        object->engine().Module<engine::Tweens>().MoveTo(t, t->position() + direction * distance, duration);
    // The lambda captures the callback by value because the tween can start or finish after this
    // function's parameters are gone.
    if (onStart) tween.WhenStarted([onStart] { onStart.Invoke(); });
    if (onComplete) tween.WhenDone([onComplete] { onComplete.Invoke(); });
    return tween;
}

engine::GameObject* ExtensionSceneObject::RaycastCollider2DTarget(const engine::GameObject* object,
                                                                  engine::Vector2 direction,
                                                                  const std::string& layerName,
                                                                  float maxDistance) {
    if (!object) return nullptr;
    int layer = engine::Layers::NameToLayer(layerName);
    // Must come before the shift below, since shifting by a negative count is undefined.
    if (layer < 0) return nullptr;
    // The mask holds just the requested layer, for example 8 for layer 3, so colliders on other
    // layers do not stop the ray.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(object->transform()->position(), direction, maxDistance, 1 << layer);
    return hit ? hit.collider->gameObject() : nullptr;
}
