#pragma once
// CommentLikes: the player's likes and dislikes of hero comments for the run, and their delivery in
// batches. The profile's _listLikeComment and _listDislikeComment hold the votes the comment server has
// counted; a press changes the vote the player wants at once, and what differs from the counted votes
// goes in the next batch (a like, an unlike, a dislike, an undislike for each id, never two of a pair).
//
// A batch is a snapshot of those differences when it is sent, and only one is on its way at a time. When
// the server answers "1", exactly what was sent is written into the profile's lists (each id once), so a
// press made while the batch travelled stays pending against the new counted votes; a failed batch
// changes nothing and its differences go with the next one. Sending the same differences twice (a reply
// lost on the way) counts once, as the server keeps one vote per player and comment.
//
// It is an engine module: it lives across scenes, so a batch sent as the comment board closes finishes
// after the board is gone.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "online/social/HeroComments.h"

class GameManager;
struct CommentHero;

class CommentLikes : public engine::EngineModule {
public:
    explicit CommentLikes(engine::Engine&) {}
    static CommentLikes& Get() { return engine::Engine::Current().Module<CommentLikes>(); }

    // A comment's vote: 1 liked, -1 disliked, 0 neither, as the player sees it.
    int Vote(const GameManager& profile, int commentId) const;
    bool Liked(const GameManager& profile, int commentId) const { return Vote(profile, commentId) == 1; }
    bool Disliked(const GameManager& profile, int commentId) const { return Vote(profile, commentId) == -1; }

    // A press of like or dislike on a comment: toggles the vote and moves the comment's shown counts (a
    // like on a disliked comment also takes the dislike back).
    void PressLike(const GameManager& profile, CommentHero& comment);
    void PressDislike(const GameManager& profile, CommentHero& comment);

    // What the next batch would carry.
    HeroComments::Batch Pending(const GameManager& profile) const;

    enum class Outcome { Delivered, Refused, Failed };
    // Sends a batch of what is pending now (also an empty one); `done` hears how it ended. While another
    // batch is on its way none is sent: that batch's end is told to `done`, so the caller waits for it
    // (without `done`, what is still pending after it goes right after it).
    // Without a back end the batch fails at once.
    void Send(GameManager& profile, std::function<void(Outcome)> done);
    bool Sending() const { return request_ != nullptr; }

    // Writes a delivered batch into the profile's counted lists.
    static void Apply(GameManager& profile, const HeroComments::Batch& sent);
    // Ends the batch on its way with its reply, writing a delivered one into the running profile (called
    // each frame once the reply is there; public for tests).
    void Finish(const services::HttpRequest& reply);

    void AfterUpdate() override;

private:
    void Press(const GameManager& profile, CommentHero& comment, int vote);
    static int Counted(const GameManager& profile, int commentId);

    std::map<int, int> wanted_;  // the player's vote of each comment pressed this run
    std::shared_ptr<services::HttpRequest> request_;
    HeroComments::Batch sent_;
    std::vector<std::function<void(Outcome)>> waiting_;
    bool again_ = false;
};
