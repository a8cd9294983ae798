#pragma once
// Operations on scene objects: multi-tag tests and searches, layers, a tweened drop to the ground and a
// 2D ray to the first collider of a layer.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "framework/events/Callback.h"

class ExtensionSceneObject {
public:
    // Whether the object carries every tag.
    static bool HasTag(const engine::GameObject* object, const std::vector<std::string>& tags);
    // Every scene object carrying all of the tags, or exactly the tags (through the scene's multi-tag
    // manager; empty without one).
    static std::vector<engine::GameObject*> FindGameObjectsWithTags(const std::vector<std::string>& tags);
    static std::vector<engine::GameObject*> FindGameObjectsWithOnlyTags(const std::vector<std::string>& tags);

    static bool CompareLayer(const engine::GameObject* object, const std::string& layerName);
    // The object and every descendant, inactive ones included.
    static void SetLayerRecursively(engine::GameObject* object, int layer);
    static void SetLayerRecursively(engine::GameObject* object, const std::string& layerName);

    // Tweens the position to position + direction x distance over duration; onStart when the tween
    // starts, onComplete when it ends (each only when given).
    static engine::Tween TranslateToGround(engine::GameObject* object, engine::Vector3 direction,
                                           float distance, float duration,
                                           BrackwynGames::EventSystem::Callback<> onStart = {},
                                           BrackwynGames::EventSystem::Callback<> onComplete = {});

    // The object of the first 2D collider on that layer met by a ray from the object's position; none
    // when nothing is met (or the layer does not exist).
    static engine::GameObject* RaycastCollider2DTarget(
        const engine::GameObject* object, engine::Vector2 direction, const std::string& layerName,
        float maxDistance = std::numeric_limits<float>::infinity());
};
