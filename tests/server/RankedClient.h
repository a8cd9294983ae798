#pragma once
// A player of the ranked modes talking to a back end over HTTP: signs in a test account and sends the
// game's GET queries and form posts with its session.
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

struct RankedReply {
    int status = 0;  // 0: no reply
    std::string body;
};

class RankedClient {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    RankedClient(std::string url, std::string user) : _url(std::move(url)), _user(std::move(user)) {
        const RankedReply reply =
            Send("/Account.php", {{"SignIn", ""}, {"kind", "test"}, {"account", _user}}, "");
        if (reply.status == 200) _token = nlohmann::json::parse(reply.body)["token"].get<std::string>();
    }

    const std::string& User() const { return _user; }
    const std::string& Token() const { return _token; }
    bool SignedIn() const { return !_token.empty(); }

    // POST path with the fields in order; the first is the operation with an empty value.
    RankedReply Post(const std::string& path, const Form& form) const { return Send(path, form, _token); }
    RankedReply PostAs(const std::string& path, const Form& form, const std::string& token) const {
        return Send(path, form, token);
    }
    // GET path?query (the query already in the game's form).
    RankedReply Get(const std::string& pathAndQuery) const { return GetAs(pathAndQuery, _token); }
    RankedReply GetAs(const std::string& pathAndQuery, const std::string& token) const {
        httplib::Client client(_url);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto reply = client.Get(pathAndQuery, headers);
        return reply ? RankedReply{reply->status, reply->body} : RankedReply{};
    }
    static std::string Encode(const std::string& value) { return httplib::detail::encode_query_param(value); }

private:
    RankedReply Send(const std::string& path, const Form& form, const std::string& token) const {
        std::string body;
        for (const auto& [name, value] : form) {
            if (!body.empty()) body += '&';
            body += Encode(name) + "=" + Encode(value);
        }
        httplib::Client client(_url);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto reply = client.Post(path, headers, body, "application/x-www-form-urlencoded");
        return reply ? RankedReply{reply->status, reply->body} : RankedReply{};
    }

    std::string _url, _user, _token;
};

// A back end of the test's own on the engine of the test's parameter, taking test accounts, its clock the
// test's (now).
class RankedServerTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        scratch = std::make_unique<ScratchDatabase>(GetParam());
        RAVUDE_NEEDS(*scratch);
        BackendServer::Options options;
        options.testAccounts = true;
        options.clock = [this] { return now.load(); };
        server.SetOptions(options);
        ASSERT_TRUE(server.Start("127.0.0.1", 0, scratch->Location())) << server.LastError();
    }
    void TearDown() override { server.Stop(); }

    RankedClient Player(const std::string& name) {
        RankedClient player(server.Url(), name);
        EXPECT_TRUE(player.SignedIn()) << name;
        return player;
    }

    std::atomic<std::int64_t> now{1'800'000'000};
    std::unique_ptr<ScratchDatabase> scratch;
    BackendServer server;
};

}  // namespace backend::testing
