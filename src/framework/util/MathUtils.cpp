/*
 * Turns draws from the engine's random source into weighted indices, distinct integers and points,
 * and also clamps and rotates vectors. The weighted choice is split in two: one method makes the
 * draw, the other maps a given draw to an index and is repeatable. Inputs are copied or read only,
 * and the only state touched is the random source, so the number and order of draws decide what
 * later callers get.
 */
#include "framework/util/MathUtils.h"

#include <cmath>

namespace BrackwynGames::Util {

int MathUtils::RandomCollectionIndexByChance(const std::vector<float>& chances) {
    // Returns before drawing, so an empty list uses up no random number.
    if (chances.empty()) return -1;
    return IndexByChance(chances, engine::Random::value());
}

int MathUtils::IndexByChance(const std::vector<float>& chances, float u) {
    const size_t n = chances.size();
    if (n == 0) return -1;
    float sum = 0;
    for (float w : chances) sum += w;
    // Percentages summing to 100, on a local copy.
    std::vector<float> scaled(chances);
    // With a zero sum the division is skipped, which keeps NaN out of the bands.
    if (sum > 0)
        for (float& w : scaled) w = w * 100 / sum;
    const float d = u * 100;
    float hi = scaled[0];
    float lo = 0;
    // Weights {1, 0, 3} scale to 25, 0 and 75; u = 0.5 gives d = 50, which misses [0, 25], skips
    // index 1 and falls in [25, 100], so the result is 2.
    for (size_t i = 0; i < n; ++i) {
        if (scaled[i] == 0) continue;
        // Index 0 already has its band from the starting lo and hi; adding its weight again would
        // shift the later bands.
        if (i > 0) {
            lo = hi;
            hi = hi + scaled[i];
        }
        if (lo <= d && d <= hi) return static_cast<int>(i);
    }
    // All-zero weights end here, as each index was skipped.
    return 0;
}

std::array<int, 10> MathUtils::GetChanceArray(const std::vector<float>& chanceArray) {
    std::array<int, 10> table{};
    size_t p = 0;
    // Chances {0.25, 0.5} have limits 2.5 and 5, so index 0 takes three slots, index 1 takes five,
    // and the last two keep 0.
    for (size_t i = 0; i < chanceArray.size() && p < table.size(); ++i) {
        // The product is a float, as the slot count was always computed: 0.3 x 10 is exactly 3.
        const float limit = chanceArray[i] * 10.0f;
        for (int j = 0; static_cast<float>(j) < limit && p < table.size(); ++j)
            table[p++] = static_cast<int>(i);
    }
    return table;
}

std::optional<std::vector<int>> MathUtils::RandomDistinctNumber(int min, int max, int amount) {
    // Widened before subtracting, because max - min can overflow an int.
    const long long length = static_cast<long long>(max) - min + 1;
    if (amount < 1 || length < amount) return std::nullopt;
    // The whole range is laid out, so memory and time grow with max - min and not just with
    // amount.
    std::vector<int> working(static_cast<size_t>(length));
    for (long long i = 0; i < length; ++i) working[static_cast<size_t>(i)] = static_cast<int>(min + i);
    const int L = static_cast<int>(length);
    std::vector<int> result(static_cast<size_t>(amount));
    for (int k = 0; k < amount; ++k) {
        int j = engine::Random::Range(0, L - k);
        result[static_cast<size_t>(k)] = working[static_cast<size_t>(j)];
        // Moves the picked value behind the part still drawn from, so it cannot come up again:
        // from {1, 2, 3}, picking 1 leaves {3, 2, 1} and the next draw sees only 3 and 2.
        std::swap(working[static_cast<size_t>(j)], working[static_cast<size_t>(L - 1 - k)]);
    }
    return result;
}

engine::Vector3 MathUtils::RandomPointInBound2D(const Util::Bound2D& bound, float offsetXLow,
                                                float offsetXHigh, float offsetYLow, float offsetYHigh) {
    // A positive low offset or a negative high offset narrows the rectangle. x is drawn before y;
    // swapping them would change the points a seed gives.
    float x = engine::Random::Range(bound.XLow + offsetXLow, bound.XHigh + offsetXHigh);
    float y = engine::Random::Range(bound.YLow + offsetYLow, bound.YHigh + offsetYHigh);
    return {x, y, 0};
}

engine::Vector3 MathUtils::Bound2D(engine::Vector3 vec, const Util::Bound2D& bound, float offsetXLow,
                                   float offsetXHigh, float offsetYLow, float offsetYHigh) {
    vec.x = Clamp(vec.x, bound.XLow + offsetXLow, bound.XHigh + offsetXHigh);
    vec.y = Clamp(vec.y, bound.YLow + offsetYLow, bound.YHigh + offsetYHigh);
    return vec;
}

engine::Vector2 MathUtils::RandomInsideCircle(engine::Vector2 center, float innerRadius, float outerRadius) {
    float r = engine::Random::Range(std::max(innerRadius, 0.01f), outerRadius);
    float theta = engine::Random::value() * 2 * engine::kPi;
    return center + engine::Vector2{r * std::cos(theta), r * std::sin(theta)};
}

engine::Vector3 MathUtils::AddNoiseDirectionVector(engine::Vector3 v, engine::Vector3 axis, float angle) {
    // Rodrigues' rotation of v about the unit axis.
    engine::Vector3 k = axis.Normalized();
    float a = angle * engine::kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    engine::Vector3 cross{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    // The part of v along the axis, which the turn must leave unchanged. For v = (1, 0, 0) about z
    // by 90 degrees it is 0, and the cross term alone gives (0, 1, 0).
    float dot = k.x * v.x + k.y * v.y + k.z * v.z;
    return v * c + cross * s + k * (dot * (1 - c));
}

}  // namespace BrackwynGames::Util
