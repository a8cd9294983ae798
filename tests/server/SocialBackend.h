#pragma once
// A back end on a scratch database of either engine, with test accounts and an operators' key, and the
// calls the social endpoints' tests make of it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace backend::testing {

class SocialBackend : public ::testing::TestWithParam<const char*> {
protected:
    using Form = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kAdminKey = "operators-key-for-tests-only";

    void SetUp() override {
        scratch = std::make_unique<ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        BackendServer::Options options;
        options.testAccounts = true;
        options.clock = [this] { return now.load(); };
        options.adminKey = kAdminKey;
        server.SetOptions(options);
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
    }
    void TearDown() override { server.Stop(); }

    static std::string Encode(const Form& form) {
        std::string body;
        for (const auto& [name, value] : form) {
            if (!body.empty()) body += '&';
            body +=
                httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
        }
        return body;
    }
    std::string SignIn(const std::string& user) {
        httplib::Client client(server.Url());
        auto reply =
            client.Post("/Account.php", Encode({{"SignIn", ""}, {"kind", "test"}, {"account", user}}),
                        "application/x-www-form-urlencoded");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["token"].get<std::string>()
                                             : "";
    }
    // A form post with the session's token (none when empty) and any other headers.
    httplib::Result Post(const std::string& path, const Form& form, const std::string& token,
                         httplib::Headers headers = {}) {
        httplib::Client client(server.Url());
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Post(path, headers, Encode(form), "application/x-www-form-urlencoded");
    }
    httplib::Result Get(const std::string& pathAndQuery) {
        httplib::Client client(server.Url());
        return client.Get(pathAndQuery);
    }

    std::atomic<std::int64_t> now{1'800'000'000};  // the back end's clock
    std::unique_ptr<ScratchDatabase> scratch;
    BackendServer server;
};

}  // namespace backend::testing
