/*
 * Handles the two places where PostgreSQL differs from SQLite as text: the database location and
 * the SQL placeholders. A location is recognised by its URL scheme, and its password can be masked
 * for display. SQL written with ? or ?N is turned into the $N form in one pass that skips quoted
 * text. The functions share no state.
 */
#include "storage/Dialect.h"

namespace backend::storage {

std::string RedactedLocation(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t at = url.rfind('@');
    if (scheme == std::string::npos || at == std::string::npos || at < scheme) return url;
    // Starts past "://" to miss the scheme's own colon. After the scheme, u:p@h:5432 becomes
    // u:***@h:5432; in u@h:5432 the first colon is the port's, after the @, so nothing is masked.
    const std::size_t colon = url.find(':', scheme + 3);
    if (colon == std::string::npos || colon > at) return url;
    return url.substr(0, colon + 1) + "***" + url.substr(at);
}

bool IsPostgresUrl(std::string_view location) {
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::string ToPostgresParameters(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 8);
    int next = 1;
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote != 0) {
            out += c;
            if (c == quote) quote = 0;  // a doubled quote closes and opens again: the same text
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
            continue;
        }
        if (c != '?') {
            out += c;
            continue;
        }
        std::size_t j = i + 1;
        int number = 0;
        while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9' && number < 100000)
            number = number * 10 + (sql[j++] - '0');
        if (j == i + 1) number = next;
        // A bare ? takes the number after the placeholder just before it: "?2, ?" becomes "$2,
        // $3".
        next = number + 1;
        out += '$';
        out += std::to_string(number);
        i = j - 1;
    }
    return out;
}

}  // namespace backend::storage
