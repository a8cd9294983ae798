/*
 * Formats nine stat totals for display, choosing for each position whether to cut, round or print
 * as is. The positions are fixed, so the input must follow the order of kTitleKeys.
 */
#include "meta/ravude/StatDetail.h"

#include <cmath>

#include "services/NumberFormat.h"

namespace stat_detail {

namespace {

std::string Whole(float v) {
    // The integer cast keeps to_string from printing decimals: 12.9 reads "12" and -0.5 reads "0".
    return std::to_string(static_cast<long long>(std::trunc(v)));
}

}  // namespace

std::string TwoDecimals(float v) {
    return services::NumberFormat::Shortest(
        services::NumberFormat::RoundHalfToEven(static_cast<double>(v), 2));
}

std::array<std::string, kValues> Texts(const std::array<float, kValues>& v) {
    return {services::NumberFormat::Shortest(v[0]),
            Whole(v[1]),
            TwoDecimals(v[2]),
            Whole(v[3]),
            Whole(v[4]),
            TwoDecimals(v[5]),
            TwoDecimals(v[6]),
            TwoDecimals(v[7]),
            TwoDecimals(v[8]) + " %"};
}

}  // namespace stat_detail
