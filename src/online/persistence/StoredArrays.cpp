/*
 * Turns whole arrays into one text each and back, and keeps those texts in the preferences store.
 * The Set and Get calls pass the caller's key through PlainKeySpace, while the encoders and
 * decoders work on texts alone and touch no store. A decoder checks the form as it reads and hands
 * back a reason when it refuses, which the Get call logs before answering with an empty array.
 * Text lengths are counted by the same character walk in both directions; that is how the decoder
 * finds the borders between elements again.
 */
#include "online/persistence/StoredArrays.h"

#include "engine/Log.h"
#include "online/persistence/Base64.h"
#include "online/persistence/PlainKeySpace.h"
#include "services/PreferencesStore.h"

namespace {

// The bounds test comes first, so a sequence cut off by the end of the text answers false instead
// of reading past it.
bool Continuation(std::string_view t, size_t i) {
    return i < t.size() && (static_cast<uint8_t>(t[i]) & 0xC0) == 0x80;
}

// One character of a UTF-8 text at byte `at`: how many bytes it takes and how many UTF-16 units it
// counts. A byte that does not start a well-formed sequence stands alone and counts one unit.
struct Step {
    size_t bytes;
    size_t units;
};
// Needs `at` inside the text. The bytes E2 82 AC give {3, 1} and F0 9F 98 80 give {4, 2}; a stray
// 80 gives {1, 1}. The result is at least one byte and one unit, so the loops that add it up come
// to an end.
Step NextCharacter(std::string_view t, size_t at) {
    const uint8_t b = static_cast<uint8_t>(t[at]);
    if (b < 0x80) return {1, 1};
    if (b >= 0xC2 && b <= 0xDF && Continuation(t, at + 1)) return {2, 1};
    if (b >= 0xE0 && b <= 0xEF && Continuation(t, at + 1) && Continuation(t, at + 2)) {
        const uint8_t b1 = static_cast<uint8_t>(t[at + 1]);
        // E0 followed by less than A0 would spell a value below 0x800, which has a shorter form;
        // ED followed by more than 9F would spell a surrogate, D800 to DFFF.
        const bool overlong = b == 0xE0 && b1 < 0xA0;
        const bool surrogate = b == 0xED && b1 > 0x9F;
        if (!overlong && !surrogate) return {3, 1};
    }
    if (b >= 0xF0 && b <= 0xF4 && Continuation(t, at + 1) && Continuation(t, at + 2) &&
        Continuation(t, at + 3)) {
        const uint8_t b1 = static_cast<uint8_t>(t[at + 1]);
        // F0 followed by less than 90 stays below 0x10000, and F4 followed by more than 8F goes
        // beyond 0x10FFFF, the last code point.
        const bool overlong = b == 0xF0 && b1 < 0x90;
        const bool tooHigh = b == 0xF4 && b1 > 0x8F;
        if (!overlong && !tooHigh) return {4, 2};
    }
    return {1, 1};
}

std::string Corrupt(std::string_view key) {
    return "Corrupt preference file for " + std::string(key);
}

}  // namespace

size_t StoredArrays::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        Step s = NextCharacter(text, at);
        at += s.bytes;
        units += s.units;
    }
    return units;
}

std::string StoredArrays::EncodeIntArray(const std::vector<int>& values) {
    std::vector<uint8_t> block(1 + 4 * values.size());
    uint8_t* p = block.data();
    *p++ = static_cast<uint8_t>(ArrayType::Int32);
    for (int v : values) {
        // The unsigned copy keeps the bit pattern of negative values: -2 is written as FE FF FF
        // FF, and 258 as 02 01 00 00.
        const uint32_t u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) *p++ = static_cast<uint8_t>((u >> shift) & 0xFF);
    }
    return Base64::Encode(block);
}

bool StoredArrays::DecodeIntArray(std::string_view key, std::string_view text, std::vector<int>& out,
                                  std::string& error) {
    auto block = Base64::Decode(text);
    // A block is 1 + 4n bytes: 9 bytes hold two elements, 8 are refused. The empty test must come
    // before the subtraction, which would wrap around at size 0.
    if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
        error = Corrupt(key);
        return false;
    }
    if ((*block)[0] != static_cast<uint8_t>(ArrayType::Int32)) {
        error = std::string(key) + " is not a Int32 array";
        return false;
    }
    // Reached only after the checks, so a refused text leaves `out` as it was.
    out.clear();
    out.reserve((block->size() - 1) / 4);
    for (size_t i = 1; i + 4 <= block->size(); i += 4) {
        uint32_t u = 0;
        // Each byte is widened to 32 unsigned bits before the shift; a top byte of 0x80 or more
        // would not fit a signed int when moved up by 24.
        for (int k = 0; k < 4; ++k) u |= uint32_t{(*block)[i + k]} << (8 * k);
        out.push_back(static_cast<int>(u));
    }
    return true;
}

bool StoredArrays::EncodeStringArray(std::string_view key, const std::vector<std::string>& values,
                                     std::string& out, std::string& error) {
    // A C++ text cannot be missing, so the format's "null entry" refusal has no case here.
    std::vector<uint8_t> lengths;
    lengths.reserve(values.size() + 1);
    lengths.push_back(static_cast<uint8_t>(ArrayType::String));
    size_t bodySize = 0;
    for (const std::string& v : values) {
        const size_t units = Utf16Length(v);
        // A length is stored in one byte, so 256 would be written as 0. The refusal comes before
        // `out` is touched.
        if (units > kMaxTextUnits) {
            error = "Strings cannot be longer than 255 characters when setting " + std::string(key);
            return false;
        }
        lengths.push_back(static_cast<uint8_t>(units));
        // The body is measured in bytes but the stored length in units: a two-byte character adds
        // 2 here and 1 to its length.
        bodySize += v.size();
    }
    out = Base64::Encode(lengths);
    out.reserve(out.size() + 1 + bodySize);
    out += '|';
    for (const std::string& v : values) out += v;
    return true;
}

bool StoredArrays::DecodeStringArray(std::string_view key, std::string_view text,
                                     std::vector<std::string>& out, std::string& error) {
    // Base64 has no "|" in its alphabet, so the first one ends the lengths; later ones belong to
    // the elements. Four characters is the least a padded Base64 text of one byte can take.
    const size_t separator = text.find('|');
    if (separator == std::string_view::npos || separator < 4) {
        error = Corrupt(key);
        return false;
    }
    auto lengths = Base64::Decode(text.substr(0, separator));
    if (!lengths || lengths->empty()) {
        error = Corrupt(key);
        return false;
    }
    if ((*lengths)[0] != static_cast<uint8_t>(ArrayType::String)) {
        error = std::string(key) + " is not a string array";
        return false;
    }
    // Elements gather here and move to `out` at the end, so a text that breaks off halfway changes
    // nothing for the caller.
    std::vector<std::string> read;
    read.reserve(lengths->size() - 1);
    size_t at = separator + 1;
    for (size_t i = 1; i < lengths->size(); ++i) {
        const size_t wanted = (*lengths)[i];
        const size_t start = at;
        size_t units = 0;
        // For "AwIB|abc" the lengths are 2 and 1: the walk takes "ab", then "c". A length of 0
        // skips the loop and yields an empty element.
        while (units < wanted) {
            if (at >= text.size()) {
                error = Corrupt(key);
                return false;
            }
            Step s = NextCharacter(text, at);
            // A length that ends inside a surrogate pair was not written by this codec.
            if (units + s.units > wanted) {
                error = Corrupt(key);
                return false;
            }
            at += s.bytes;
            units += s.units;
        }
        read.emplace_back(text.substr(start, at - start));
    }
    out = std::move(read);
    return true;
}

bool StoredArrays::SetIntArray(services::PreferencesStore& store, std::string_view key,
                               const std::vector<int>& values) {
    store.SetString(PlainKeySpace::Key(key), EncodeIntArray(values));
    return true;
}

std::vector<int> StoredArrays::GetIntArray(const services::PreferencesStore& store, std::string_view key) {
    const std::string plainKey = PlainKeySpace::Key(key);
    // An absent key is an ordinary empty array and logs nothing, unlike a value that cannot be
    // decoded.
    if (!store.HasKey(plainKey)) return {};
    std::vector<int> out;
    std::string error;
    if (!DecodeIntArray(key, store.GetString(plainKey), out, error)) {
        engine::Log::Error("{}", error);
        return {};
    }
    return out;
}

bool StoredArrays::SetStringArray(services::PreferencesStore& store, std::string_view key,
                                  const std::vector<std::string>& values) {
    std::string text, error;
    // Encoding finishes before the store is reached, so a refused array leaves the earlier value
    // under the key.
    if (!EncodeStringArray(key, values, text, error)) {
        engine::Log::Error("{}", error);
        return false;
    }
    store.SetString(PlainKeySpace::Key(key), text);
    return true;
}

std::vector<std::string> StoredArrays::GetStringArray(const services::PreferencesStore& store,
                                                      std::string_view key) {
    const std::string plainKey = PlainKeySpace::Key(key);
    if (!store.HasKey(plainKey)) return {};
    std::vector<std::string> out;
    std::string error;
    if (!DecodeStringArray(key, store.GetString(plainKey), out, error)) {
        engine::Log::Error("{}", error);
        return {};
    }
    return out;
}
