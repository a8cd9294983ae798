#pragma once
// AdDispatch: who a rewarded video pays. A screen asks for a video of its reward kind with what the reward
// is for (a point, a card, a day) and gets a token naming both; the reward is paid to the open screen of
// that kind by the token it came with, so a video asked for by one screen never pays another's kind. A
// reward that arrives while no screen of its kind is open waits, and is paid once, to the next screen of
// that kind that opens. It also shows the full-screen advertisement the result screens ask for between
// battles. There is no advertising network in this build: services::RewardedVideo and
// services::FullScreenAd stand in.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/Engine.h"

namespace services {
class FullScreenAd;
class RewardedVideo;
}  // namespace services

namespace ads {

// The reward kinds: the timed collect's video gift (0) and its play-time points (1), the stage cup's video
// card (2), the calendar's doubled day (3).
enum class AdKind { DailyGift = 0, DailyCollect = 1, CupCard = 2, DoubleReward = 3 };

struct AdToken {
    std::uint64_t id = 0;
    AdKind kind = AdKind::DailyGift;
    int payload = 0;  // what the asking screen pays for
};

class AdDispatch : public engine::EngineModule {
public:
    explicit AdDispatch(engine::Engine&) {}
    static AdDispatch& Get() { return engine::Engine::Current().Module<AdDispatch>(); }

    using Payer = std::function<void(const AdToken&)>;

    // Plays a video for a kind and payload; the token, or none when no video could be played (the caller
    // shows "Notification/failedWatchVideo").
    std::optional<AdToken> Request(services::RewardedVideo& video, AdKind kind, int payload);
    // A watched video's reward: paid at once to the open payer of its kind, else kept for the next one.
    void Watched(const AdToken& token);

    // An open screen that pays a kind; it is paid every reward of its kind that waited. Detach when it
    // closes (only its own attachment is removed).
    int Attach(AdKind kind, Payer payer);
    void Detach(AdKind kind, int attachment);

    size_t Waiting() const { return waiting_.size(); }

    // The full-screen advertisement between battles: shows one when one is ready, and asks for a fresh
    // one either way, so the next call has its own. True when one was shown.
    bool ShowAdFull();
    services::FullScreenAd& FullScreen();
    // Another provider (a test's); none puts the stand-in back.
    void SetFullScreen(std::shared_ptr<services::FullScreenAd> ad);

private:
    std::shared_ptr<services::FullScreenAd> fullScreen_;
    struct Attached {
        int id = 0;
        Payer pay;
    };
    std::uint64_t nextToken_ = 1;
    int nextAttachment_ = 1;
    std::map<AdKind, Attached> payers_;
    std::deque<AdToken> waiting_;
};

}  // namespace ads
