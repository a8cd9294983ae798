#pragma once
// Objects listed under integer tags.
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Framework::Util {

class TagSearcher {
public:
    // Appends the object to the tag's list unless it is there already.
    void AddTag(engine::GameObject* go, int tag) {
        auto& list = _tagDict[tag];
        for (auto& r : list)
            if (r.Get() == go) return;
        list.emplace_back(go);
    }
    bool HasTag(const engine::GameObject* go, int tag) const {
        auto it = _tagDict.find(tag);
        if (it == _tagDict.end()) return false;
        for (auto& r : it->second)
            if (r.Get() == go && go) return true;
        return false;
    }

private:
    std::unordered_map<int, std::vector<engine::Ref<engine::GameObject>>> _tagDict;
};

}  // namespace Framework::Util
