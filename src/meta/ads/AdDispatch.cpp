/*
 * Matches finished rewarded videos to the screen that pays their kind. Request plays a video whose
 * callback hands its token to Watched, which pays the attached payer or queues the token; Attach
 * drains that queue for its kind. Each kind has one payer, the latest attached.
 */
#include "meta/ads/AdDispatch.h"

#include "engine/Reflection.h"
#include "services/FullScreenAd.h"
#include "services/RewardedVideo.h"

namespace ads {

std::optional<AdToken> AdDispatch::Request(services::RewardedVideo& video, AdKind kind, int payload) {
    const AdToken token{nextToken_++, kind, payload};
    if (!video.Ready()) return std::nullopt;
    engine::Engine* engine = &engine::Engine::Current();
    // The captured engine is used only once it matches the current one; otherwise the reward is
    // dropped.
    const bool shown = video.Show([engine, token] {
        // The provider may report after its scene is gone; the reward is the run's, not the scene's.
        if (engine == engine::Engine::CurrentOrNull()) engine->Module<AdDispatch>().Watched(token);
    });
    if (!shown) return std::nullopt;
    return token;
}

void AdDispatch::Watched(const AdToken& token) {
    const auto payer = payers_.find(token.kind);
    if (payer != payers_.end() && payer->second.pay) {
        Payer pay = payer->second.pay;  // a payer may detach while it pays
        pay(token);
        return;
    }
    waiting_.push_back(token);
}

int AdDispatch::Attach(AdKind kind, Payer payer) {
    const int id = nextAttachment_++;
    payers_[kind] = {id, payer};
    std::deque<AdToken> later;
    std::deque<AdToken> mine;
    for (const AdToken& t : waiting_) (t.kind == kind ? mine : later).push_back(t);
    // Settled before the payer runs, so a payer that calls back into this class finds no token
    // queued twice. With kinds 1, 2, 1 waiting, attaching kind 1 pays two in arrival order and
    // keeps the 2.
    waiting_ = std::move(later);
    for (const AdToken& t : mine) payer(t);
    return id;
}

void AdDispatch::Detach(AdKind kind, int attachment) {
    const auto payer = payers_.find(kind);
    // When attachment 5 has replaced 4, a late Detach with 4 leaves 5 in place.
    if (payer != payers_.end() && payer->second.id == attachment) payers_.erase(payer);
}

services::FullScreenAd& AdDispatch::FullScreen() {
    if (!fullScreen_) fullScreen_ = std::make_shared<services::FullScreenAd>();
    return *fullScreen_;
}

void AdDispatch::SetFullScreen(std::shared_ptr<services::FullScreenAd> ad) {
    fullScreen_ = std::move(ad);
}

bool AdDispatch::ShowAdFull() {
    services::FullScreenAd& ad = FullScreen();
    const bool shown = ad.Ready() && ad.Show();
    ad.Request();
    return shown;
}

}  // namespace ads
