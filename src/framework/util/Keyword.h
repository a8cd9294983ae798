#pragma once
// A stored name: a path made of a category, a '/' and the key ("Attributes/hp"). Only the last
// '/'-segment is used at run time.
#include <string>

#include "engine/Reflection.h"

namespace BrackwynGames::Inspector {

class Keyword {
public:
    Keyword() = default;
    Keyword(std::string key) : _key(std::move(key)) {}  // NOLINT: a keyword is made from its text
    Keyword(const char* key) : _key(key ? key : "") {}  // NOLINT

    // The last segment ("hp" for "Attributes/hp"; "" for "Attributes/"; the whole text without '/').
    std::string Key() const;
    operator std::string() const { return Key(); }  // NOLINT: used wherever a key text is expected
    // The part before the last '/', "" when there is none.
    std::string category() const;
    const std::string& fullPath() const { return _key; }

    void Fields(engine::FieldVisitor& f) { f("_key", _key); }

private:
    std::string _key;
};

}  // namespace BrackwynGames::Inspector
