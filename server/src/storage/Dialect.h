#pragma once

#include <string>
#include <string_view>

namespace backend::storage {

// The common SQL of the back end in PostgreSQL's form: each ? becomes $n (counting on from the last
// numbered one), each ?n becomes $n; quoted texts and names are left alone.
std::string ToPostgresParameters(std::string_view sql);

// A database location fit for a log or a message: a URL's password is replaced by "***".
std::string RedactedLocation(const std::string& location);

// True for the database locations the PostgreSQL engine takes.
bool IsPostgresUrl(std::string_view location);

// A schema statement with its {{TOKEN}}s replaced by the engine's texts (see Schema.h).
template <class Engine>
std::string ExpandSchemaTokens(std::string_view sql, const Engine& engine) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = sql.find("{{", at);
        if (open == std::string_view::npos) break;
        const std::size_t close = sql.find("}}", open + 2);
        if (close == std::string_view::npos) break;
        out.append(sql.substr(at, open - at));
        out += engine.SchemaToken(sql.substr(open + 2, close - open - 2));
        at = close + 2;
    }
    out.append(sql.substr(at));
    return out;
}

}  // namespace backend::storage
