/*
 * Builds the two mail requests and turns their replies into values the mail box can act on. Fetch
 * and Claim hand back a request; once it is done, the caller passes it to ReadList or ReadClaim.
 * ReadList judges each mail on its own, so a bad entry is counted and skipped while the rest still
 * arrive.
 */
#include "online/mail/ServerMail.h"

#include <nlohmann/json.hpp>

#include "meta/mail/MailRules.h"
#include "online/account/BackendSession.h"
#include "online/persistence/SaveServer.h"
#include "services/HttpClient.h"

namespace ServerMail {
namespace {

// An int of a JSON value, when it is one within 32 bits.
std::optional<int> Int(const nlohmann::json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

// All or nothing: one element that is no int voids the whole list, because ids and counts are
// paired by position and a gap would shift the pairs.
std::optional<std::vector<int>> Ints(const nlohmann::json& v) {
    if (!v.is_array() || v.size() > mail_rules::kRewardsMax) return std::nullopt;
    std::vector<int> out;
    for (const nlohmann::json& e : v) {
        const std::optional<int> n = Int(e);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

std::optional<MailSystem> ReadMail(const nlohmann::json& m) {
    if (!m.is_object()) return std::nullopt;
    // These three are required. Each lookup waits for contains, because operator[] on a const JSON
    // object must not be given a missing key.
    const std::optional<int> id = m.contains("id") ? Int(m["id"]) : std::nullopt;
    const auto ids = m.contains("idReward") ? Ints(m["idReward"]) : std::nullopt;
    const auto counts = m.contains("countReward") ? Ints(m["countReward"]) : std::nullopt;
    if (!id || !ids || !counts) return std::nullopt;
    auto text = [&m](const char* key) {
        return m.contains(key) && m[key].is_string() ? m[key].get<std::string>() : std::string();
    };
    // A missing flag, or one that is no int, counts as unclaimed; any other non-zero value is
    // stored as 1.
    const int rewarded = m.contains("isRewarded") ? Int(m["isRewarded"]).value_or(0) : 0;
    MailSystem mail(*id, -1, text("_title"), text("_time"), text("_content"), *ids, *counts,
                    rewarded != 0 ? 1 : 0);
    if (!mail_rules::RewardsValid(mail)) return std::nullopt;
    return mail;
}

}  // namespace

std::shared_ptr<services::HttpRequest> Fetch(services::HttpClient& http, const std::string& backendUrl,
                                             const std::string& userId) {
    return http.Get(backendUrl + SaveServer::kEndpoint + "?mailReward&" +
                        services::HttpClient::EncodeForm({{"userID", userId}}),
                    SaveServer::GetHeaders());
}

std::shared_ptr<services::HttpRequest> Claim(services::HttpClient& http, const std::string& backendUrl,
                                             const std::string& userId, int mailId) {
    return http.PostForm(backendUrl + SaveServer::kEndpoint,
                         {{"POSTMailReward", ""}, {"userID", userId}, {"id", std::to_string(mailId)}},
                         BackendSession::Get().AuthHeaders());
}

Listed ReadList(const services::HttpRequest& reply) {
    Listed out;
    if (!reply.Ok()) {
        out.error = reply.Error();
        return out;
    }
    const std::string& body = reply.Body();
    // Having no mail is a good answer, so it is caught before the parser: neither form is a JSON
    // object, and both would end as unreadable.
    if (body.empty() || body == "0") {
        out.outcome = Outcome::Ok;
        return out;
    }
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("emailReward") || !parsed["emailReward"].is_array()) {
        out.error = "the mail list is unreadable";
        return out;
    }
    out.outcome = Outcome::Ok;
    for (const nlohmann::json& m : parsed["emailReward"]) {
        if (std::optional<MailSystem> mail = ReadMail(m))
            out.mails.push_back(std::move(*mail));
        else
            ++out.dropped;
    }
    return out;
}

Outcome ReadClaim(const services::HttpRequest& reply) {
    // Without a finished reply nothing is known about the claim, so it must not count as refused.
    if (reply.GetOutcome() == services::HttpRequest::Outcome::TransportError ||
        reply.GetOutcome() == services::HttpRequest::Outcome::Cancelled || !reply.Done())
        return Outcome::Failed;
    if (reply.Ok() && reply.Body() == "1") return Outcome::Ok;
    // A server error settles nothing, so a 503 is Failed, while a 409 or a 200 with "0" is
    // Refused.
    if (reply.StatusCode() >= 500) return Outcome::Failed;
    return Outcome::Refused;
}

}  // namespace ServerMail
