#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// One HTTP request as the endpoint handlers see it, free of the HTTP library.
struct Request {
    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query string
    std::string body;
    std::string remoteAddress;
    std::multimap<std::string, std::string> params;   // query string and form fields, in arrival order
    std::multimap<std::string, std::string> headers;  // names in lower case

    // The value of a query or form field; when a name comes more than once the last one counts, as web
    // back ends commonly read forms.
    std::optional<std::string> Param(std::string_view name) const { return Last(params, name); }
    // A header by name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;

private:
    static std::optional<std::string> Last(const std::multimap<std::string, std::string>& map,
                                           std::string_view name);
};

}  // namespace backend
