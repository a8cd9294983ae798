/*
 * Sends the profile to its cloud copy one upload at a time and keeps the link to that copy, an
 * account and a revision, in the preferences store. Trigger checks sign-in, session and link, then
 * either sends or marks one more upload as pending. Poll must run repeatedly, because only it
 * takes the reply, stores the new revision and releases the pending upload.
 */
#include "online/persistence/CloudUpload.h"

#include <charconv>

#include "engine/Log.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/persistence/PlainKeySpace.h"
#include "online/persistence/SaveServer.h"
#include "services/PreferencesStore.h"

void CloudUpload::Link(services::PreferencesStore& store, const std::string& userId, std::int64_t revision) {
    store.SetString(PlainKeySpace::Key(kLinkedUserKey), userId);
    store.SetString(PlainKeySpace::Key(kLinkedRevisionKey), std::to_string(revision));
}

void CloudUpload::Unlink(services::PreferencesStore& store) {
    store.SetString(PlainKeySpace::Key(kLinkedUserKey), "");
    store.SetString(PlainKeySpace::Key(kLinkedRevisionKey), "0");
}

std::int64_t CloudUpload::LinkedRevision(const services::PreferencesStore& store, const std::string& userId) {
    // A link made under another account counts as none, so its revision is never sent for this
    // one.
    if (userId.empty() || store.GetString(PlainKeySpace::Key(kLinkedUserKey)) != userId) return 0;
    const std::string text = store.GetString(PlainKeySpace::Key(kLinkedRevisionKey));
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a positive number: "12" gives 12, while "12x", "-3", an empty or an
    // overflowing text give 0, which Trigger takes as not linked.
    return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

bool CloudUpload::SignedIn() {
    const GameManager& p = GameManager::Get();
    return (p.isLogin == 2 || p.isLogin == 3) && !p.userId.empty() &&
           p.userId.find("guest") == std::string::npos;
}

CloudUpload::Outcome CloudUpload::Trigger(services::HttpClient& http, const std::string& backendUrl,
                                          services::PreferencesStore& store) {
    if (backendUrl.empty()) return Outcome::Offline;
    if (!SignedIn()) return Outcome::Guest;
    const std::string& userId = GameManager::Get().userId;
    const BackendSession& session = BackendSession::Get();
    if (!session.SignedIn() || session.UserId() != userId) return Outcome::NoSession;
    const std::int64_t revision = LinkedRevision(store, userId);
    if (revision == 0) return Outcome::NotLinked;
    if (inFlight_) {
        pending_ = true;
        return Outcome::Queued;
    }
    Send(http, backendUrl, revision);
    return Outcome::Sent;
}

void CloudUpload::Send(services::HttpClient& http, const std::string& backendUrl, std::int64_t revision) {
    // The account is noted at sending, since the profile's may differ by the time Poll links the
    // reply.
    inFlightUser_ = GameManager::Get().userId;
    inFlight_ = SaveServer::Upload(http, backendUrl, inFlightUser_, revision);
    pending_ = false;
    ++uploads_;
}

void CloudUpload::Poll(services::HttpClient& http, const std::string& backendUrl,
                       services::PreferencesStore& store) {
    if (!inFlight_ || !inFlight_->Done()) return;
    const SaveServer::Stored stored = SaveServer::ReadStore(*inFlight_);
    // Cleared once the reply is read; otherwise the Trigger below would only queue again.
    inFlight_.reset();
    switch (stored.outcome) {
        case SaveServer::StoreOutcome::Stored:
            // Linked before the pending upload goes out, which reads its revision from the store:
            // if revision 7 was stored as 8, the next carries 8.
            Link(store, inFlightUser_, stored.revision);
            store.Save();
            engine::Log::Info("Cap nhat thanh cong: the cloud copy is at revision {}", stored.revision);
            break;
        case SaveServer::StoreOutcome::Refused:
            // Another device stored a newer copy: this one must not overwrite it.
            Unlink(store);
            store.Save();
            pending_ = false;
            engine::Log::Warning(
                "the cloud holds a newer copy of the profile; uploads wait for a restore or a new link");
            return;
        case SaveServer::StoreOutcome::Failed:
            // The link stays as it was, so a later upload carries the same revision.
            engine::Log::Error("Error: the cloud upload failed: {}", stored.error);
            break;
    }
    if (pending_) Trigger(http, backendUrl, store);
}
