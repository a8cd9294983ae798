/*
 * Multiplies the numbers in underscore-separated lists by the fixed factor and writes them back in
 * the same layout. Calculate runs Convert over each list in turn and publishes the joined result
 * only once all have passed.
 */
#include "tools/Rescaler.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ravude::tools {

const std::vector<std::string>& Rescaler::BuiltInLists() {
    static const std::vector<std::string> lists = {
        "28_53_94_127_167_208_244_282_338_383",
        "55_107_187_252_334_415_487_563_676_766_995_1295",
        "84_164_283_380_504_625_728_851_1016_1150_1493_1795_2525_3283_4268",
        "113_152_197_228_276_336_386_442_499_612",
        "224_304_394_456_553_671_770_884_1000_1224_1590_2066",
        "336_456_588_706_836_1008_1158_1327_1500_1836_2384_3102_4033_5242_6817",
        "2_10_14_20_26_31_36_42_52_55",
        "10_16_29_37_52_64_74_84_102_115_149_192",
        "14_29_43_58_79_95_113_127_156_170_224_290_380_491_640",
        "7_23_29_36_42_52_58_66_77_89",
        "12_43_60_74_84_103_118_136_154_185_239_311",
        "52_66_88_113_127_156_179_200_230_276_355_466_604_722_786",
    };
    return lists;
}

// Converts piece by piece: "28_53_94" gives 33.6, 63.6 and 112.8, so "34_64_113".
std::optional<std::string> Rescaler::Convert(const std::string& list, std::string& why) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        // With no further underscore find returns npos, which min cuts to the list's length, so
        // the last piece ends there.
        const std::size_t end = std::min(list.find('_', at), list.size());
        const std::string piece = list.substr(at, end - at);
        double value = 0;
        const auto [stop, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The parser must consume the whole piece, so "12a" is refused. An empty piece fails too,
        // which rules out an empty list, a doubled underscore and a trailing one.
        if (piece.empty() || ec != std::errc() || stop != piece.data() + piece.size()) {
            why = "\"" + piece + "\" in \"" + list + "\" is not a number";
            return std::nullopt;
        }
        const float product = static_cast<float>(value) * kFactor;
        out += std::to_string(static_cast<long long>(std::nearbyint(product)));
        if (end == list.size()) break;
        out += '_';
        at = end + 1;
    }
    return out;
}

bool Rescaler::Calculate(std::string& why) {
    // Results gather here first, so a fault in a later list leaves A untouched.
    std::string converted;
    for (std::size_t i = 0; i < arrayStr.size(); ++i) {
        const auto line = Convert(arrayStr[i], why);
        if (!line) return false;
        converted += *line;
        if (i + 1 < arrayStr.size()) converted += '\n';
    }
    A += converted;
    return true;
}

}  // namespace ravude::tools
