#pragma once
// Helpers for writing the constant balance tables: runs of equal values and rows of unequal length.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>

namespace balance {

// A row written as runs (value, count): Runs<13>({{3, 4}, {6, 4}, {9, 5}}) is four 3s, four 6s and five 9s.
// Runs that do not fill the row exactly do not compile.
template <size_t N>
consteval std::array<int, N> Runs(std::initializer_list<std::pair<int, int>> runs) {
    std::array<int, N> row{};
    size_t at = 0;
    for (const auto& [value, count] : runs) {
        for (int i = 0; i < count; ++i) {
            if (at >= N) throw std::logic_error("runs overflow the row");
            row[at++] = value;
        }
    }
    if (at != N) throw std::logic_error("runs do not fill the row");
    return row;
}

// A table row of its own length: indexable, with size() for the readers' bound checks.
using IntRow = std::span<const int>;
using FloatRow = std::span<const float>;

}  // namespace balance
