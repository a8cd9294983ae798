#pragma once
// StoredArrays: whole arrays of 32-bit integers or of texts as one text value of the device store, under a
// key of the plain key space (PlainKeySpace).
//
// Integer array: Base64 of the block [type byte 1][element 0 as 4 bytes, least significant first]...;
// [1, 2] is "AQEAAAACAAAA", [-1] "Af////8=", the empty array "AQ==".
// Text array: Base64 of [type byte 3][length of each element in UTF-16 units, 0 to 255], then "|", then the
// elements back to back; ["ab", "c"] is "AwIB|abc", [""] "AwA=|", the empty array "Aw==|". Texts are UTF-8
// in memory; a character outside the Basic Multilingual Plane counts two units (a surrogate pair), and a
// byte that is not valid UTF-8 counts one unit, the same way on writing and on reading.
//
// A stored value that does not fit its form reads as the empty array and logs one error line naming the
// key; the stored value stays as it was. Writes never flush the store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {
class PreferencesStore;
}

class StoredArrays {
public:
    // Type bytes of the format; only Int32 and String are written and read.
    enum class ArrayType : uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };
    static constexpr size_t kMaxTextUnits = 255;

    static bool SetIntArray(services::PreferencesStore& store, std::string_view key,
                            const std::vector<int>& values);
    static std::vector<int> GetIntArray(const services::PreferencesStore& store, std::string_view key);
    // False, with an error line and nothing written, when an element is 256 UTF-16 units or longer.
    static bool SetStringArray(services::PreferencesStore& store, std::string_view key,
                               const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(const services::PreferencesStore& store,
                                                   std::string_view key);

    // The stored texts themselves (the value under the plain key), and their readers: none when rejected,
    // with the reason in `error`.
    static std::string EncodeIntArray(const std::vector<int>& values);
    static bool DecodeIntArray(std::string_view key, std::string_view text, std::vector<int>& out,
                               std::string& error);
    // False when an element is too long (error names the key).
    static bool EncodeStringArray(std::string_view key, const std::vector<std::string>& values,
                                  std::string& out, std::string& error);
    static bool DecodeStringArray(std::string_view key, std::string_view text, std::vector<std::string>& out,
                                  std::string& error);

    // Length of a UTF-8 text in UTF-16 units.
    static size_t Utf16Length(std::string_view text);
};
