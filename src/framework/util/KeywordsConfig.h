#pragma once
// The configured keyword lists, offered when a keyword is picked; nothing reads them at run time.
#include <vector>

#include "engine/Asset.h"
#include "framework/util/KeywordCategory.h"

namespace BrackwynGames::Inspector {

class KeywordsConfig : public engine::Asset {
public:
    std::vector<KeywordCategory> keyWordCategories;
    void Fields(engine::FieldVisitor& f) override { f("keyWordCategories", keyWordCategories); }
};

}  // namespace BrackwynGames::Inspector
