#pragma once
// What the back-end tests share to speak the game's form posts: a form's url-encoded body, and the sign-in
// of a test account, which gives its session token (empty, with a failed expectation, when refused).
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace server_test {

using Form = std::vector<std::pair<std::string, std::string>>;

inline std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
    }
    return body;
}

inline std::string SignInTestAccount(const std::string& url, const std::string& user) {
    httplib::Client client(url);
    auto reply =
        client.Post("/Account.php", EncodeForm({{"SignIn", ""}, {"kind", "test"}, {"account", user}}),
                    "application/x-www-form-urlencoded");
    EXPECT_TRUE(reply && reply->status == 200);
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["token"].get<std::string>()
                                         : "";
}

}  // namespace server_test
