#pragma once
// Several tags on one scene object.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Framework::Util {

class MultiTag : public engine::Behaviour {
public:
    const std::vector<std::string>& Tags() const { return _tags; }
    void SetTags(std::vector<std::string> tags) {
        _tags = std::move(tags);
        built_ = false;
    }
    // True when every queried tag is among the object's tags (an empty query is true).
    bool Contains(const std::vector<std::string>& tags) const;
    void Fields(engine::FieldVisitor& f) override { f("_tags", _tags); }

private:
    std::vector<std::string> _tags;
    mutable std::unordered_set<std::string> _hashTags;
    mutable bool built_ = false;
};

}  // namespace Framework::Util
