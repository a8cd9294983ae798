#pragma once
#include <string>

class ExtensionString {
public:
    // True when the text is present and has at least one character (a blank counts).
    static bool IsNotEmpty(const std::string* str) { return str && !str->empty(); }
    static bool IsNotEmpty(const std::string& str) { return !str.empty(); }
    static bool IsNotEmpty(const char* str) { return str && *str; }
};
