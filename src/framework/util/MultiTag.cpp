/*
 * Answers tag queries from a hash set built at the first query and rebuilt at the next one after
 * SetTags.
 */
#include "framework/util/MultiTag.h"

namespace Framework::Util {

bool MultiTag::Contains(const std::vector<std::string>& tags) const {
    if (!built_) {
        _hashTags = std::unordered_set<std::string>(_tags.begin(), _tags.end());
        built_ = true;
    }
    for (const std::string& t : tags)
        if (!_hashTags.count(t)) return false;
    return true;
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::MultiTag);
