#pragma once
// CloudCopy: the one way from a screen to the cloud copy of the profile, shared by the title's restore
// dialog and the profile screen. A run of it:
//   1. the player picks a network; the sign-in binds the profile to that account (AccountSignIn), skipped
//      when this run's session is that account's already;
//   2. the copy is fetched (SaveServer). With no copy yet the device's profile is registered as the copy
//      and fetched back, so both sides show alike; on the profile screen a player who never chose a name
//      is asked for one first (the view's CloudNeedsName, then Register);
//   3. the view shows the device's and the copy's figures (CloudCompare);
//   4. then the copy is restored onto the device (Restore: read whole, then written, the device linked to
//      the copy's revision), or the device's profile overwrites the copy (Overwrite: made from the fetched
//      revision, so a copy another device stored meanwhile is refused and fetched again to compare anew).
// One request at a time, each under the "Loading" overlay. A refused sign-in shows
// "Notification/loginFailed"; a transport error its own text; a refused or unreadable reply
// "Notification/networkProblems"; the profile stays as it was. Guests (no session of the profile's account)
// overwrite nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "online/account/CloudRestore.h"
#include "online/persistence/SaveServer.h"
#include "services/Status.h"
#include "ui/startup/BusyOverlay.h"
#include "ui/startup/SignInRoute.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Text;
}  // namespace engine

// The comparison's two sides, as a screen that shows one holds them: this device's and the copy's team
// level, coins, gems and name (serialized under these names).
struct CloudFigureTexts {
    engine::Ref<engine::Text> _levelLocal, _coinLocal, _diamondLocal, _nameLocal;
    engine::Ref<engine::Text> _levelServer, _coinServer, _diamondServer, _nameServer;
    // Both sides: the live profile's figures and the copy's.
    void ShowSides(const SaveServer::UserRecord& record);
    void VisitSides(engine::FieldVisitor& f);
};

// What the screen that runs a cloud copy shows of it.
class ICloudCopyView {
public:
    virtual ~ICloudCopyView() = default;
    // Where the overlay and the toasts go.
    virtual engine::GameObject* CloudParent() = 0;
    virtual void CloudToast(const std::string& text) = 0;
    // A copy was fetched: the comparison.
    virtual void CloudCompare(const SaveServer::UserRecord& record) = 0;
    // No copy yet and the player never chose a name: the name dialog, whose name comes back to Register.
    virtual void CloudNeedsName() {}
    // The overwrite was stored.
    virtual void CloudStored() {}
};

class CloudCopy {
public:
    // The copy's figures for the comparison; blank figures with the copy's name when its profile record
    // cannot be read (such a copy cannot be restored either).
    static CloudRestore::Figures CopyFigures(const SaveServer::UserRecord& record);
    // One side of the comparison: "Lv:" and the team level, the amounts as the game writes them
    // ("12.500", each beside its currency's picture) and the name. A missing text is skipped.
    static void ShowFigures(const CloudRestore::Figures& figures, engine::Text* level, engine::Text* coin,
                            engine::Text* gem, engine::Text* name);

    enum class Step { Idle, SigningIn, Fetching, Registering, Uploading };
    // The title registers the profile as it is; the profile screen asks for a name the player never chose
    // and reports the sign-up to analytics.
    enum class Flow { Title, Profile };

    CloudCopy(ICloudCopyView& view, Flow flow) : view_(view), flow_(flow) {}

    // Steps 1 and 2 for the network (services::SignIn::SocialNetwork or GamesService).
    void Choose(int kind);
    // Registers the device's profile as the account's copy, then fetches it back.
    void Register();
    // Overwrites the fetched copy with the device's profile.
    void Overwrite();
    // Restores the fetched copy onto the device: every part checked, then written (the title's restore
    // takes the event missions and progress too; the profile screen's keeps the device's); the device
    // mail emptied, the device linked to the copy, the store saved. A failure changes nothing.
    services::Status Restore(CloudRestore::Parts parts);
    // Takes a reply that has arrived. Call once a frame.
    void Poll();

    Step CurrentStep() const { return step_; }
    bool Busy() const { return step_ != Step::Idle; }
    // The fetched copy, kept until a later fetch replaces it.
    const std::optional<SaveServer::UserRecord>& Record() const { return record_; }
    // The network of the last choice (services::SignIn kinds), 0 before any.
    int Kind() const { return kind_; }

private:
    void Fetch();
    void Fetched();
    void Registered();
    void Uploaded();
    void Wait(Step step, std::shared_ptr<services::HttpRequest> request);
    void Failed(const services::HttpRequest& reply, const std::string& what, const std::string& error);
    void ToastKey(const char* key);

    ICloudCopyView& view_;
    Flow flow_;
    Step step_ = Step::Idle;
    int kind_ = 0;
    std::unique_ptr<ravude::ui::SignInSession> signIn_;
    std::shared_ptr<services::HttpRequest> request_;
    bool registered_ = false;  // this fetch follows the registration of the device's profile
    std::optional<SaveServer::UserRecord> record_;
    ravude::ui::BusyOverlay busy_;
};
