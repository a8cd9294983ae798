#pragma once
// DataHelper: reads chapter wave layouts; one shared instance, made on first use.
#include <string_view>

#include "game/data/Chapter.h"
#include "services/Result.h"

class DataHelper {
public:
    static DataHelper& Instance();
    // The layout of a JSON text, or the reason it cannot be read.
    static services::Result<Chapter> GetChapter(std::string_view json);

private:
    DataHelper() = default;
};
