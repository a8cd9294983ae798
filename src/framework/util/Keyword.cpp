/*
 * Splits the stored path at its last '/', so "a/b/c" gives the key "c" and the category "a/b".
 */
#include "framework/util/Keyword.h"

namespace BrackwynGames::Inspector {

std::string Keyword::Key() const {
    size_t slash = _key.rfind('/');
    return slash == std::string::npos ? _key : _key.substr(slash + 1);
}

std::string Keyword::category() const {
    size_t slash = _key.rfind('/');
    return slash == std::string::npos ? std::string() : _key.substr(0, slash);
}

}  // namespace BrackwynGames::Inspector
