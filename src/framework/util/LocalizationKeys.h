#pragma once
// The keyword list configured for localisation keys ("Config/LocalizationKeysConfig").
#include "framework/util/KeywordsConfig.h"

class LocalizationKeys {
public:
    static constexpr const char* kConfigPath = "Config/LocalizationKeysConfig";
    static BrackwynGames::Inspector::KeywordsConfig* Config();
};
