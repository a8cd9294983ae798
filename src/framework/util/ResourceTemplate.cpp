/*
 * Loads a template by its mapped content path, copies it and resets the copy's placement. Callers
 * must be ready for null.
 */
#include "framework/util/ResourceTemplate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/util/ResourcePath.h"

namespace BrackwynGames::Util {

engine::GameObject* InstantiateTemplate(const std::string& resourcePath, engine::GameObject* parent) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // Without a running engine the result is null and no warning is logged.
    if (!e) return nullptr;
    engine::GameObject* original = e->resources().LoadTemplate(ResourcePath::ToContent(resourcePath));
    if (!original) {
        engine::Log::Warning("no template '{}': {}", resourcePath, e->resources().LastError());
        return nullptr;
    }
    engine::GameObject* object = e->Instantiate(original, parent ? parent->transform() : nullptr);
    // Set after parenting, so the copy sits on its anchor whatever placement the template had.
    object->transform()->SetLocalPosition({0, 0, 0});
    object->transform()->SetLocalScale({1, 1, 1});
    return object;
}

}  // namespace BrackwynGames::Util
