#pragma once
// Integers stored as their bytes with the byte order of the machine that made the record, so a record
// reads back correctly on a machine of either order: Int16S, Int64S, UInt16S, UInt32S, UInt64S.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Reflection.h"

namespace BrackwynGames::Inspector {

template <class T>
class SerializableInteger {
public:
    SerializableInteger() : SerializableInteger(T{0}) {}
    SerializableInteger(T value) {  // NOLINT: converts from the integer like the plain type
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        _bytes.assign(raw, raw + sizeof(T));
        _endianness = std::endian::native == std::endian::little;
    }
    operator T() const { return Value(); }  // NOLINT

    T Value() const {
        unsigned char raw[sizeof(T)] = {};
        const size_t n = std::min(_bytes.size(), sizeof(T));
        for (size_t i = 0; i < n; ++i) raw[i] = static_cast<unsigned char>(_bytes[i]);
        const bool nativeLittle = std::endian::native == std::endian::little;
        if (_endianness != nativeLittle) std::reverse(raw, raw + sizeof(T));
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
    const std::vector<int>& Bytes() const { return _bytes; }
    bool LowByteFirst() const { return _endianness; }

    // Bytes are stored as numbers 0..255.
    void Fields(engine::FieldVisitor& f) {
        f("_bytes", _bytes);
        f("_endianness", _endianness);
    }

private:
    std::vector<int> _bytes;
    bool _endianness = true;
};

using Int16S = SerializableInteger<int16_t>;
using Int64S = SerializableInteger<int64_t>;
using UInt16S = SerializableInteger<uint16_t>;
using UInt32S = SerializableInteger<uint32_t>;
using UInt64S = SerializableInteger<uint64_t>;

}  // namespace BrackwynGames::Inspector
