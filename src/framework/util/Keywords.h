#pragma once
// The keyword list configured for attribute names ("Config/KeywordsConfig"), loaded on first read.
#include "framework/util/KeywordsConfig.h"

namespace BrackwynGames::Inspector {

class Keywords {
public:
    static constexpr const char* kConfigPath = "Config/KeywordsConfig";
    // The cached config; loaded when absent (a failed load is tried again at the next read).
    static KeywordsConfig* Config();
};

}  // namespace BrackwynGames::Inspector
