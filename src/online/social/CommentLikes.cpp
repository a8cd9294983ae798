/*
 * Lays the votes pressed in this run over the votes the profile's two lists already count, and
 * turns the differences into batches. A press only changes wanted_ and the comment's shown counts;
 * Send takes a snapshot of the differences into sent_ and starts the request. AfterUpdate polls
 * that request and passes its reply to Finish, which updates the profile through Apply and calls
 * the waiting callbacks.
 */
#include "online/social/CommentLikes.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "services/HttpClient.h"
#include "services/Platform.h"

namespace {

bool Holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<int>& list, int id) {
    if (!Holds(list, id)) list.push_back(id);
}

void RemoveAll(std::vector<int>& list, int id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

int CommentLikes::Counted(const GameManager& profile, int commentId) {
    if (Holds(profile._listLikeComment, commentId)) return 1;
    if (Holds(profile._listDislikeComment, commentId)) return -1;
    return 0;
}

int CommentLikes::Vote(const GameManager& profile, int commentId) const {
    const auto wanted = wanted_.find(commentId);
    return wanted != wanted_.end() ? wanted->second : Counted(profile, commentId);
}

// With 3 likes and 5 dislikes on a comment the player dislikes, a like press goes from -1 to 1 and
// leaves 4 and 4. A second like press goes to 0 and leaves 3 and 4.
void CommentLikes::Press(const GameManager& profile, CommentHero& comment, int vote) {
    const int before = Vote(profile, comment.id);
    const int after = before == vote ? 0 : vote;
    if (before == 1) --comment.likeCount;
    if (before == -1) --comment.dislikeCount;
    if (after == 1) ++comment.likeCount;
    if (after == -1) ++comment.dislikeCount;
    // A vote taken back is stored as 0, not erased, because Vote would otherwise fall back to the
    // counted vote and show it again.
    wanted_[comment.id] = after;
}

void CommentLikes::PressLike(const GameManager& profile, CommentHero& comment) {
    Press(profile, comment, 1);
}

void CommentLikes::PressDislike(const GameManager& profile, CommentHero& comment) {
    Press(profile, comment, -1);
}

// A counted like now wanted as a dislike gives both an unlike and a dislike. Delivered votes stay
// in wanted_ but equal the counted ones, so they are skipped.
HeroComments::Batch CommentLikes::Pending(const GameManager& profile) const {
    HeroComments::Batch batch;
    for (const auto& [id, wanted] : wanted_) {
        const int counted = Counted(profile, id);
        if (wanted == counted) continue;
        if (counted == 1) batch.unlike.push_back(id);
        if (counted == -1) batch.undislike.push_back(id);
        if (wanted == 1) batch.like.push_back(id);
        if (wanted == -1) batch.dislike.push_back(id);
    }
    return batch;
}

void CommentLikes::Apply(GameManager& profile, const HeroComments::Batch& sent) {
    for (const int id : sent.unlike) RemoveAll(profile._listLikeComment, id);
    for (const int id : sent.undislike) RemoveAll(profile._listDislikeComment, id);
    for (const int id : sent.like) {
        RemoveAll(profile._listDislikeComment, id);
        AddOnce(profile._listLikeComment, id);
    }
    for (const int id : sent.dislike) {
        RemoveAll(profile._listLikeComment, id);
        AddOnce(profile._listDislikeComment, id);
    }
}

void CommentLikes::Send(GameManager& profile, std::function<void(Outcome)> done) {
    if (request_) {
        if (done) {
            waiting_.push_back(std::move(done));
        } else {
            again_ = true;  // what is pressed meanwhile goes right after
        }
        return;
    }
    const std::string base = BackendSession::Url();
    if (base.empty()) {
        // Here the callback runs before Send returns, so callers must set their own state first.
        if (done) done(Outcome::Failed);
        return;
    }
    sent_ = Pending(profile);
    request_ = HeroComments::SendBatch(services::Platform::Get().http(), base, sent_);
    if (done) waiting_.push_back(std::move(done));
}

void CommentLikes::Finish(const services::HttpRequest& reply) {
    Outcome outcome = Outcome::Failed;
    if (HeroComments::Written(reply)) {
        Apply(GameManager::Get(), sent_);
        outcome = Outcome::Delivered;
    } else if (reply.GetOutcome() == services::HttpRequest::Outcome::TransportError ||
               reply.GetOutcome() == services::HttpRequest::Outcome::Cancelled) {
        engine::Log::Error("comment likes: {}", reply.Error());
    } else {
        engine::Log::Info("comment likes: the server answered {} {}", reply.StatusCode(), reply.Body());
        outcome = Outcome::Refused;
    }
    request_.reset();
    sent_ = {};
    // The request and the waiting list are emptied before the callbacks run, so a callback that
    // calls Send starts a new batch instead of joining this finished one.
    std::vector<std::function<void(Outcome)>> waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) done(outcome);
    if (again_) {
        again_ = false;
        // Only a delivered batch is followed at once; after a failure this would resend the same
        // differences over and over.
        if (outcome == Outcome::Delivered && Pending(GameManager::Get()) != HeroComments::Batch{})
            Send(GameManager::Get(), nullptr);
    }
}

void CommentLikes::AfterUpdate() {
    if (request_ && request_->Done()) {
        // This copy keeps the reply alive while Finish, which holds only a reference to it, resets
        // request_.
        const std::shared_ptr<services::HttpRequest> reply = request_;
        Finish(*reply);
    }
}
