#pragma once
#include <string>
#include <vector>

#include "engine/Reflection.h"

namespace BrackwynGames::Inspector {

// One category of a keyword list, with its keys.
class KeywordCategory {
public:
    std::string name;
    bool expanded = false;  // an editor fold state, not stored
    std::vector<std::string> keywords;

    void Fields(engine::FieldVisitor& f) {
        f("name", name);
        f("keywords", keywords);
    }
};

}  // namespace BrackwynGames::Inspector
