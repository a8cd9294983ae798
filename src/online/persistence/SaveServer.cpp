/*
 * Builds the requests that exchange the profile with the back end and turns the replies into typed
 * results. Register and Upload post the same form from ProfileForm, and Upload adds the revision
 * it is based on. ReadFetch and ReadStore interpret finished replies without touching the live
 * profile. A revision of 0 stands for none throughout, so a reply has to carry a positive one to
 * count as a record or a stored copy.
 */
#include "online/persistence/SaveServer.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/persistence/CloudRecord.h"
#include "online/persistence/ProfileStore.h"
#include "services/HttpClient.h"
#include "ui/menu/AppVersion.h"

namespace SaveServer {

namespace {

// The whole text must be a non-negative number that fits 64 bits. "12" gives 12, while "12a",
// "-3", an empty text, an overflowing number and an absent one all give 0.
std::int64_t ReadRevision(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && end == text->data() + text->size() && value >= 0 ? value : 0;
}

// A transport error or a cancelled request gives the error alone; for other outcomes the reply's
// body, if there is one, is appended after a colon.
std::string Reason(const services::HttpRequest& reply) {
    if (reply.GetOutcome() == services::HttpRequest::Outcome::TransportError ||
        reply.GetOutcome() == services::HttpRequest::Outcome::Cancelled)
        return reply.Error();
    return reply.Error() + (reply.Body().empty() ? "" : ": " + reply.Body());
}

}  // namespace

// The action is sent as the name of a field with an empty value. Texts come from the live profile
// at the moment of the call, so later changes are not in the form.
services::HttpFields ProfileForm(const std::string& action, const std::string& userId) {
    services::HttpFields form = {{action, ""},
                                 {"userID", userId},
                                 {"userName", GameManager::Get().userName},
                                 {"email", ""},
                                 {"platform", kPlatform},
                                 {"version", ravude::ui::kAppVersion},
                                 {"standardData", CloudRecord::CreateUserInfo().dump()}};
    for (const ListField& l : kListFields) {
        // Places "eventSpecial" directly before the "listSkinRavude" field, so the position
        // depends on the order of kListFields.
        if (std::string_view(l.field) == "listSkinRavude")
            form.emplace_back("eventSpecial", CloudRecord::CreateDataEvent().dump());
        form.emplace_back(l.field, ProfileStore::RecordListText(l.list));
    }
    return form;
}

services::HttpHeaders GetHeaders() {
    services::HttpHeaders headers = BackendSession::Get().AuthHeaders();
    headers.emplace_back("Cache-Control", "max-age=0, no-cache, no-store");
    headers.emplace_back("Pragma", "no-cache");
    return headers;
}

std::shared_ptr<services::HttpRequest> Fetch(services::HttpClient& http, const std::string& backendUrl,
                                             const std::string& userId) {
    return http.Get(
        backendUrl + kEndpoint + "?GetUserData&" + services::HttpClient::EncodeForm({{"userID", userId}}),
        GetHeaders());
}

std::shared_ptr<services::HttpRequest> Register(services::HttpClient& http, const std::string& backendUrl,
                                                const std::string& userId) {
    return http.PostForm(backendUrl + kEndpoint, ProfileForm("RegisterNewUser", userId),
                         BackendSession::Get().AuthHeaders());
}

std::shared_ptr<services::HttpRequest> Upload(services::HttpClient& http, const std::string& backendUrl,
                                              const std::string& userId, std::int64_t revision) {
    services::HttpFields form = ProfileForm("SetUserData", userId);
    form.emplace_back("revision", std::to_string(revision));
    return http.PostForm(backendUrl + kEndpoint, form, BackendSession::Get().AuthHeaders());
}

// A missing key gives a shared empty text and adds nothing to the record, so callers cannot tell
// an absent field from an empty one.
const std::string& UserRecord::operator[](const std::string& key) const {
    static const std::string none;
    const auto found = fields.find(key);
    return found == fields.end() ? none : found->second;
}

Fetched ReadFetch(const services::HttpRequest& reply) {
    Fetched out;
    // Both the status and the body "0" are needed to conclude that the user has no record; any
    // other 404 ends as an error below.
    if (reply.StatusCode() == 404 && reply.Body() == "0") {
        out.outcome = FetchOutcome::NoRecord;
        return out;
    }
    if (!reply.Ok()) {
        out.error = Reason(reply);
        return out;
    }
    // Parsing is told not to throw, so malformed text yields a discarded value, which fails the
    // object check like an array or a number would.
    const nlohmann::json record = nlohmann::json::parse(reply.Body(), nullptr, false);
    if (!record.is_object()) {
        out.error = "the user record is not a JSON object";
        return out;
    }
    for (const auto& [key, value] : record.items()) {
        // Values have to be texts, the revision included: "revision":"7" is accepted and
        // "revision":7 is refused. Fields read before the refusal stay in the record, so the
        // outcome must be checked first.
        if (!value.is_string()) {
            out.error = "the user record's \"" + key + "\" is not a text";
            return out;
        }
        out.record.fields[key] = value.get<std::string>();
    }
    out.record.revision = ReadRevision(out.record["revision"]);
    if (out.record.revision <= 0 || out.record["userID"].empty()) {
        out.error = "the user record names no user or revision";
        return out;
    }
    out.outcome = FetchOutcome::Record;
    return out;
}

Stored ReadStore(const services::HttpRequest& reply) {
    Stored out;
    // Read before the outcome is decided, so a refused upload also carries the revision the server
    // named, or 0 if it named none.
    out.revision = ReadRevision(reply.ResponseHeader("X-Revision"));
    if (reply.Ok() && reply.Body() == "1" && out.revision > 0) {
        out.outcome = StoreOutcome::Stored;
    } else if (reply.StatusCode() == 409) {
        out.outcome = StoreOutcome::Refused;
    } else {
        out.error = reply.Ok() ? "the back end's reply is not a stored copy" : Reason(reply);
    }
    return out;
}

}  // namespace SaveServer
