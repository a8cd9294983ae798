// The catalogue's item names as the workshop and the detail panel show them: no two words run together
// ("Legacyof Grace"), in the names or in the descriptions that repeat them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <string>

#include "support/TestWorld.h"

namespace {

// A lower-case word glued to "of", "the" or "and" before a capital: "Edgeof Darkness", "Hitand Run".
bool Glued(const std::string& text) {
    for (const std::string word : {"of ", "the ", "and "}) {
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const size_t next = at + word.size();
            const bool lowerBefore = at > 0 && std::islower(static_cast<unsigned char>(text[at - 1]));
            const bool capitalAfter =
                next < text.size() && std::isupper(static_cast<unsigned char>(text[next]));
            if (lowerBefore && capitalAfter) return true;
        }
    }
    return false;
}

}  // namespace

TEST(ItemNames, EnglishItemNamesKeepTheirWordsApart) {
    TestWorld world;
    const auto text = world.resources().ReadText("localization/English.json");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json texts = nlohmann::json::parse(*text);
    int names = 0;
    for (const auto& [key, value] : texts.items()) {
        if (key.rfind("InfoItem/", 0) != 0 || !value.is_string()) continue;
        ++names;
        EXPECT_FALSE(Glued(value.get<std::string>())) << key << ": " << value.get<std::string>();
    }
    EXPECT_GT(names, 100);
}
