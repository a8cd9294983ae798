#pragma once
// Random choices and rectangle helpers shared by the battle code. Every draw comes from the engine's
// seeded source: a float draw u lies in [0, 1] with both ends possible. Chances are fractions tested as
// p >= u.
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "framework/util/Bound2D.h"

namespace BrackwynGames::Util {

class MathUtils {
public:
    static bool RandomBoolean(float trueChance) { return trueChance >= engine::Random::value(); }
    static bool RandomBoolean() { return engine::Random::value() <= 0.5f; }
    static int RandomSign(float chancePositive) { return chancePositive >= engine::Random::value() ? 1 : -1; }
    static float RandomSignFloat(float chancePositive) {
        return chancePositive >= engine::Random::value() ? 1.0f : -1.0f;
    }

    // A weighted random index over non-negative weights: the weights become percentages, d = u * 100,
    // and the first index whose band [lo, hi] holds d is taken (a draw on a border takes the lower
    // index; a zero weight is never taken). All weights 0 give 0; an empty list gives -1. The caller's
    // list is not touched.
    static int RandomCollectionIndexByChance(const std::vector<float>& chances);
    // The same rule for a given draw u in [0, 1].
    static int IndexByChance(const std::vector<float>& chances, float u);

    // A table of 10 indices: index i of chanceArray fills the next slots for every whole j >= 0 with
    // j < chance * 10 (for a positive chance: 10 x chance rounded up). Slots past the tenth are never
    // written; slots left over keep 0.
    static std::array<int, 10> GetChanceArray(const std::vector<float>& chanceArray);

    // An element chosen uniformly from the whole array (which must not be empty).
    template <class T>
    static const T& GetRandomArrayElement(const std::vector<T>& array) {
        if (array.empty()) throw std::invalid_argument("GetRandomArrayElement of an empty array");
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }

    // amount distinct integers of [min, max] in random order; none when amount < 1 or the range is
    // too small. Every subset and order is equally likely.
    static std::optional<std::vector<int>> RandomDistinctNumber(int min, int max, int amount);

    // Fills result with distinct picks from domain (reordering domain in place) and returns it; the
    // result must not be longer than the domain.
    template <class T>
    static std::vector<T>& RandomDistinctNumberNonAlloc(std::vector<T>& domainArray,
                                                        std::vector<T>& resultArray) {
        if (resultArray.size() > domainArray.size())
            throw std::invalid_argument("RandomDistinctNumberNonAlloc: the result is longer than the domain");
        const int length = static_cast<int>(domainArray.size());
        for (int k = 0; k < static_cast<int>(resultArray.size()); ++k) {
            int j = engine::Random::Range(0, length - k);
            resultArray[static_cast<size_t>(k)] = domainArray[static_cast<size_t>(j)];
            std::swap(domainArray[static_cast<size_t>(j)], domainArray[static_cast<size_t>(length - 1 - k)]);
        }
        return resultArray;
    }

    // Distinct random indices into arr.
    template <class T>
    static std::optional<std::vector<int>> RandomSubIntArray(const std::vector<T>& arr, int subLength) {
        return RandomDistinctNumber(0, static_cast<int>(arr.size()) - 1, subLength);
    }

    // amount distinct elements in random order; none when amount <= 0 or exceeds the length.
    template <class T>
    static std::optional<std::vector<T>> RandomSubComponentArray(const std::vector<T>& components,
                                                                 int amount) {
        if (amount <= 0 || amount > static_cast<int>(components.size())) return std::nullopt;
        auto picks = RandomDistinctNumber(0, static_cast<int>(components.size()) - 1, amount);
        if (!picks) return std::nullopt;
        std::vector<T> out;
        out.reserve(picks->size());
        for (int i : *picks) out.push_back(components[static_cast<size_t>(i)]);
        return out;
    }

    // (float draw in [XLow, XHigh], float draw in [YLow, YHigh], 0), each limit shifted by its offset.
    static engine::Vector3 RandomPointInBound2D(const Util::Bound2D& bound, float offsetXLow = 0,
                                                float offsetXHigh = 0, float offsetYLow = 0,
                                                float offsetYHigh = 0);
    // vec with x and y clamped into the (shifted) rectangle, lower limit first; z unchanged.
    static engine::Vector3 Bound2D(engine::Vector3 vec, const Util::Bound2D& bound, float offsetXLow = 0,
                                   float offsetXHigh = 0, float offsetYLow = 0, float offsetYHigh = 0);
    static engine::Vector2 RandomInsideCircle(engine::Vector2 center, float radius) {
        return RandomInsideCircle(center, 0.01f, radius);
    }
    // A point of the ring: a uniform radius in [max(inner, 0.01), outer] and a uniform angle, so points
    // cluster towards the centre and never lie closer than 0.01 to it.
    static engine::Vector2 RandomInsideCircle(engine::Vector2 center, float innerRadius, float outerRadius);

    static bool IsSameSign(float a, float b) { return a * b >= 0; }
    static bool IsSameSignPositive(float a, float b) { return a >= 0 && b >= 0; }
    static bool IsSameSignNegative(float a, float b) { return a < 0 && b < 0; }
    // v rotated by angle degrees about axis.
    static engine::Vector3 AddNoiseDirectionVector(engine::Vector3 v, engine::Vector3 axis, float angle);

private:
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
};

}  // namespace BrackwynGames::Util
