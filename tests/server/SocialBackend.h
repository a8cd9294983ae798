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

#include "FormClient.h"
#include "ScratchDatabase.h"
#include "backend/BackendServer.h"

namespace backend::testing {

class SocialBackend : public ::testing::TestWithParam<const char*> {
protected:
    using Form = server_test::Form;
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

    static std::string Encode(const Form& form) { return server_test::EncodeForm(form); }
    std::string SignIn(const std::string& user) { return server_test::SignInTestAccount(server.Url(), user); }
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
