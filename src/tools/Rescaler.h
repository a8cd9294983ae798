#pragma once
// Rescaler: scales lists of balance numbers ("28_53_94") by the fixed factor 1.2: each number is read,
// multiplied in single precision and rounded to the nearest whole number (halves to the even one), and
// the converted lists are joined by line feeds, none after the last. A piece that is not a number stops
// the run with its place, and nothing is written then.
#include <optional>
#include <string>
#include <vector>

namespace ravude::tools {

struct Rescaler {
    static constexpr float kFactor = 1.2f;

    // The twelve built-in lists: four groups of three lists of 10, 12 and 15 numbers.
    static const std::vector<std::string>& BuiltInLists();

    std::vector<std::string> arrayStr = BuiltInLists();
    std::string A;  // the output, appended to

    // Converts every list and appends the results to A; false (A unchanged) with the fault in why.
    bool Calculate(std::string& why);
    // One list converted; none for a piece that is not a number.
    static std::optional<std::string> Convert(const std::string& list, std::string& why);
};

}  // namespace ravude::tools
