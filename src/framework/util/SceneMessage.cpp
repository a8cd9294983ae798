/*
 * Calls a method by name on each component of an object that has it registered without an
 * argument, and returns how many were called.
 */
#include "framework/util/SceneMessage.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace BrackwynGames::Util {

int SceneMessage::Send(engine::GameObject* target, const std::string& method) {
    if (!target) return 0;
    // A receiver may add or remove components: walk a snapshot that tracks destruction.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (auto& c : target->components()) receivers.emplace_back(c.get());
    int taken = 0;
    for (auto& ref : receivers) {
        engine::Component* c = ref.Get();
        // An earlier receiver may have destroyed this one.
        if (!c) continue;
        // Looked up by the dynamic type, so the derived component's own method table is used.
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(*c));
        if (!info) continue;
        auto it = info->methods.find(method);
        if (it == info->methods.end() || it->second.argument != engine::CallArgumentKind::None) continue;
        it->second(c);
        ++taken;
    }
    return taken;
}

}  // namespace BrackwynGames::Util
