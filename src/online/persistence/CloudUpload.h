#pragma once
// CloudUpload: the background upload of the profile to its cloud copy, after a summon, an arena purchase
// paid with gems and a world-boss result. One upload is in flight at a time: a trigger while one is
// running is kept, and when the reply arrives the profile as it stands then is sent once, so a burst of
// triggers costs two uploads, the last of them with the latest profile. An upload carries the revision of
// the cloud copy it was made from; the back end refuses it when the cloud holds a newer one (another
// device's), and this device then stops uploading until a restore or an upload from the profile screen
// links it again. Nothing is uploaded for a guest, without a session of the profile's account, or before
// the device is linked to the cloud copy (a new device never overwrites it before fetch-and-compare).
// Nothing is shown to the player; the outcome goes to the log, without the user id or the token.
#include <cstdint>
#include <memory>
#include <string>

#include "services/HttpRequest.h"

namespace services {
class HttpClient;
class PreferencesStore;
}  // namespace services

class CloudUpload {
public:
    // The cloud copy this device is linked to: its account and the revision last stored or fetched.
    static constexpr const char* kLinkedUserKey = "cloudUser";
    static constexpr const char* kLinkedRevisionKey = "cloudRevision";
    static void Link(services::PreferencesStore& store, const std::string& userId, std::int64_t revision);
    static void Unlink(services::PreferencesStore& store);
    // The linked revision of the account's copy; 0 when the device is linked to none (or another's).
    static std::int64_t LinkedRevision(const services::PreferencesStore& store, const std::string& userId);
    // The profile's sign-in: kind 2 or 3, a user id, and not a guest's.
    static bool SignedIn();

    enum class Outcome { Sent, Queued, Offline, Guest, NoSession, NotLinked };
    Outcome Trigger(services::HttpClient& http, const std::string& backendUrl,
                    services::PreferencesStore& store);
    // Takes a reply that has arrived, and sends the kept trigger. Call once a frame.
    void Poll(services::HttpClient& http, const std::string& backendUrl, services::PreferencesStore& store);

    bool InFlight() const { return inFlight_ != nullptr; }
    int Uploads() const { return uploads_; }  // sent this run

private:
    void Send(services::HttpClient& http, const std::string& backendUrl, std::int64_t revision);

    std::shared_ptr<services::HttpRequest> inFlight_;
    std::string inFlightUser_;
    bool pending_ = false;
    int uploads_ = 0;
};
