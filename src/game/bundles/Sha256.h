#pragma once
// Sha256: the SHA-256 digest (FIPS 180-4) of a byte string, as 64 lower-case hexadecimal digits.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
public:
    Sha256();
    void Update(std::string_view bytes);
    std::array<uint8_t, 32> Finish();

    static std::string Hex(std::string_view bytes);

private:
    void Block(const uint8_t* block);
    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> buffer_{};
    size_t buffered_ = 0;
    uint64_t length_ = 0;
};
