/*
 * Searches a list of tagged components gathered once, then filtered anew on each search. Calling
 * LoadMultiTagArray again replaces the list and so picks up objects made since.
 */
#include "framework/util/MultiTagManager.h"

#include "engine/Engine.h"

namespace Framework::Util {

void MultiTagManager::LoadMultiTagArray() {
    _multiTags.clear();
    for (MultiTag* t : gameObject()->engine().FindObjectsOfType<MultiTag>()) _multiTags.emplace_back(t);
    loaded_ = true;
}

std::vector<engine::GameObject*> MultiTagManager::FindObjectsWithTags(const std::vector<std::string>& tags) {
    if (!loaded_) LoadMultiTagArray();
    std::vector<engine::GameObject*> out;
    // The list can outlive its components, so each reference is resolved again, and objects
    // already marked for destruction are passed over.
    for (auto& ref : _multiTags)
        if (MultiTag* t = ref.Get(); t && !t->gameObject()->IsDestroyRequested() && t->Contains(tags))
            out.push_back(t->gameObject());
    return out;
}

std::vector<engine::GameObject*> MultiTagManager::FindObjectsWithOnlyTags(
    const std::vector<std::string>& tags) {
    if (!loaded_) LoadMultiTagArray();
    std::vector<engine::GameObject*> out;
    for (auto& ref : _multiTags)
        if (MultiTag* t = ref.Get(); t && !t->gameObject()->IsDestroyRequested() &&
                                     t->Tags().size() == tags.size() && t->Contains(tags))
            out.push_back(t->gameObject());
    return out;
}

bool MultiTagManager::CompareTag(const engine::GameObject* go, const std::vector<std::string>& tags) {
    if (!go) return false;
    const MultiTag* t = go->GetComponent<MultiTag>();
    // An empty query holds even without the component, matching what Contains answers for one.
    return t ? t->Contains(tags) : tags.empty();
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::MultiTagManager);
