#pragma once
// PlainKeySpace: the second key space of the device store. The profile's scalars, texts and record lists
// are stored under their field names as they are; the stored arrays and the plain settings ("isLogin",
// "NewDay", "CacheBundle") live under the same names with this prefix, so a key of one space never reads
// or overwrites the key of the same name in the other (the profile's sign-in kind "isLogin" and the plain
// restore flag "isLogin" are two entries).
#include <string>
#include <string_view>

struct PlainKeySpace {
    static constexpr std::string_view kPrefix = "plain/";
    static std::string Key(std::string_view key) {
        std::string out(kPrefix);
        out += key;
        return out;
    }
};
