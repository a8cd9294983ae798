#pragma once
// SameValue: equality of a record's stored values, as the save's change tracking compares a live record
// with the copy it last wrote (hundreds of records a save): numbers bit for bit (0 and -0 differ, a NaN
// equals itself), texts and integer arrays by their contents, short ones without a library call.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace same_value {

inline bool Number(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

inline bool Text(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

inline bool Ints(const std::vector<int>& a, const std::vector<int>& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace same_value
