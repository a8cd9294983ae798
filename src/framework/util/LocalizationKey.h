#pragma once
// A keyword naming a localisation key; the same conversions as Keyword.
#include "framework/util/Keyword.h"

class LocalizationKey : public BrackwynGames::Inspector::Keyword {
public:
    using Keyword::Keyword;
};
