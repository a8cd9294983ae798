/*
 * Decides what social actions earn and how gift-code replies are understood, apart from any view.
 * Share and Invite record the action in the profile and return what is new, leaving the caller to
 * give the gems, whereas the two collect functions add the gems themselves. CheckCode starts the
 * request and ReadCode sorts its finished reply into one of four kinds.
 */
#include "online/social/SocialRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/profile/GameManager.h"
#include "game/profile/MailSystem.h"
#include "meta/mail/MailRules.h"
#include "online/account/BackendSession.h"
#include "services/HttpClient.h"

namespace social_rules {

// The first test that applies decides, so a result with both an error and the cancelled mark is
// reported as an error. Only a present result with raw text passes.
ResultCheck CheckResult(const services::SocialPlatform::Result& result) {
    if (!result.present) return {false, "Null Response\n"};
    if (!result.error.empty()) return {false, "Error Response:\n" + result.error};
    if (result.cancelled) return {false, "Cancelled Response:\n" + result.raw};
    if (result.raw.empty()) return {false, "Empty Response\n"};
    return {true, result.raw};
}

int Share(GameManager& profile) {
    if (profile.shareCollected != 0) return 0;
    profile.shareCollected += 1;
    return kShareGems;
}

std::optional<std::vector<std::string>> Invite(GameManager& profile, const std::string& raw) {
    const nlohmann::json parsed = nlohmann::json::parse(raw, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("to") || !parsed["to"].is_string()) return std::nullopt;
    // A list that already holds kFriendsKept ids ends the invite here, with no value and the
    // profile unchanged.
    if (profile._listNewFriends.size() >= kFriendsKept) return std::nullopt;
    const std::string to = parsed["to"].get<std::string>();
    std::vector<std::string> fresh;
    size_t at = 0;
    // With "11" already known, "11,,25" splits into "11", an empty piece and "25", and only "25"
    // is fresh. The last piece has no comma, so min() ends it at the text's size, and the next
    // start lies beyond it and stops the loop.
    while (at <= to.size()) {
        const size_t comma = std::min(to.find(',', at), to.size());
        const std::string id = to.substr(at, comma - at);
        // An empty piece (nobody invited) is no friend.
        if (!id.empty() && std::find(profile._listNewFriends.begin(), profile._listNewFriends.end(), id) ==
                               profile._listNewFriends.end())
            fresh.push_back(id);
        at = comma + 1;
    }
    profile._listNewFriends.insert(profile._listNewFriends.end(), fresh.begin(), fresh.end());
    return fresh;
}

namespace {

// The flag is a reference to one of the profile's own fields, so setting it here is what makes the
// next call return false and add nothing.
bool CollectOnce(GameManager& profile, int& flag, int gems) {
    if (flag == 1) return false;
    profile.totalGem += gems;
    flag = 1;
    return true;
}

}  // namespace

bool CollectFanpage(GameManager& profile) {
    return CollectOnce(profile, profile._collectFanpage, kFanpageGems);
}

bool CollectGroup(GameManager& profile) {
    return CollectOnce(profile, profile._collectGroup, kGroupGems);
}

std::shared_ptr<services::HttpRequest> CheckCode(services::HttpClient& http, const std::string& base,
                                                 const std::string& code, const std::string& userId) {
    return http.PostForm(base + "/GiftCode.php", {{"CheckGiftCode", ""}, {"Code", code}, {"UserID", userId}},
                         BackendSession::Get().AuthHeaders());
}

CodeReply ReadCode(const services::HttpRequest& reply) {
    if (!reply.Ok()) {
        // HttpError means the server did reply, so the player sees the general failure notice;
        // other outcomes count as no answer.
        const bool answered = reply.GetOutcome() == services::HttpRequest::Outcome::HttpError;
        return {CodeReply::Kind::Failed,
                answered ? kNoticeFailed : kNoticeNoAnswer,
                "Error" + reply.Error(),
                {},
                {}};
    }
    struct Refusal {
        const char* reply;
        const char* notice;
        const char* log;
    };
    static constexpr Refusal kRefusals[] = {
        {"2", "Notification/GiftCodeIncorrect", "Code khong chinh xac"},
        {"3", "Notification/GiftCodeUsed", "Code da su dung"},
        {"4", "Notification/GiftCodeExpired", "Code da het han"},
        {"5", "Notification/GiftCodeYourUsed", "Ban da su dung code nay roi"},
    };
    const std::string& body = reply.Body();
    // The short codes are compared as text before parsing, because they are JSON numbers too. A
    // number outside the table, such as "7", is not an object and ends as Unreadable.
    if (body == "0") return {CodeReply::Kind::Failed, kNoticeFailed, "Loi roi", {}, {}};
    for (const Refusal& r : kRefusals)
        if (body == r.reply) return {CodeReply::Kind::Refused, r.notice, r.log, {}, {}};
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    // Starts as Unreadable and becomes Rewards only after the last test, so each early return
    // reports a failure. at() and get() throw on a missing key or a wrong type, and both land in
    // the catch.
    CodeReply out{CodeReply::Kind::Unreadable, kNoticeFailed, "gift code: an unreadable reply", {}, {}};
    try {
        if (!parsed.is_object()) return out;
        out.id = parsed.at("_id").get<std::vector<int>>();
        out.count = parsed.at("_count").get<std::vector<int>>();
    } catch (const nlohmann::json::exception&) {
        return out;
    }
    // A temporary mail carries the lists so that the mail rules can judge them. An empty id list
    // is turned down separately, and refused lists are cleared before returning.
    const MailSystem check(0, -1, "", "", "", out.id, out.count, 0);
    if (out.id.empty() || !mail_rules::RewardsValid(check)) {
        out.id.clear();
        out.count.clear();
        return out;
    }
    out.kind = CodeReply::Kind::Rewards;
    out.log.clear();
    return out;
}

}  // namespace social_rules
