#pragma once
// Finds scene objects by their multi-tags. The searches list the scene's MultiTag components on their
// first use and reuse that list, so objects made afterwards are not seen by them.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/util/MultiTag.h"
#include "framework/util/SceneSingleton.h"

namespace Framework::Util {

class MultiTagManager : public BrackwynGames::Util::SceneSingleton<MultiTagManager> {
public:
    // Objects carrying all of the tags, in the listed order.
    std::vector<engine::GameObject*> FindObjectsWithTags(const std::vector<std::string>& tags);
    // Objects carrying exactly these tags (as many tags as the query, all of them in it).
    std::vector<engine::GameObject*> FindObjectsWithOnlyTags(const std::vector<std::string>& tags);
    // Whether the object carries every tag (an object without multi-tags carries none).
    static bool CompareTag(const engine::GameObject* go, const std::vector<std::string>& tags);
    void LoadMultiTagArray();
    // Kept for the callers' sake: the lookups need no table.
    void LoadTags(const std::vector<MultiTag*>& multiTags) {}

    void Fields(engine::FieldVisitor& f) override { f("_button", _button); }

private:
    std::vector<engine::Ref<MultiTag>> _multiTags;
    bool loaded_ = false;
    bool _button = false;  // read by nothing
};

}  // namespace Framework::Util
