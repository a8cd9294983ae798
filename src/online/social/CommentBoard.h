#pragma once
// CommentBoard: the rules of a hero's comment board, without the screen. It keeps the comments received
// since the last reload for the hot and the new tab (each in the server's order), the start of the page
// last asked for in each, and the player's own comment on the hero, which is pinned first and never given
// a second row; the first three positions of the hot order carry the hot label.
//
// Every request is stamped with the reload it belongs to: a reply to a request of an earlier reload (or
// tab or hero) is dropped, and a page that fails takes its start back, so the next pull asks for it again.
#include <optional>
#include <string>
#include <vector>

#include "online/social/HeroComments.h"

class GameManager;

class CommentBoard {
public:
    using Tab = HeroComments::Tab;

    // The stamp of a request.
    struct Ticket {
        int reload = 0;
        Tab tab = Tab::Hot;
        int start = 0;
    };
    // A row to make for a comment, and whether it carries the hot label.
    struct Row {
        int position = 0;  // in the tab's list
        bool hot = false;
    };

    // Starts over on a hero and a tab: lists, starts and the own comment cleared.
    void Reload(const std::string& heroId, Tab tab);
    const std::string& HeroId() const { return heroId_; }
    Tab CurrentTab() const { return tab_; }
    int Start(Tab tab) const { return start_[static_cast<int>(tab)]; }

    // The own-comment request of this reload; its reply (ReadOwn's) is taken by OwnArrived, which keeps
    // the comment when there is one. False for a stale reply or a failed one (no page is asked for then).
    Ticket OwnTicket() const { return {reload_, tab_, 0}; }
    bool OwnArrived(const Ticket& ticket, const HeroComments::Own& own);
    const std::optional<CommentHero>& OwnComment() const { return own_; }

    // The first page's request, and the next page's (its start 10 further on).
    Ticket FirstPage() const { return {reload_, tab_, Start(tab_)}; }
    Ticket NextPage();
    // A page's reply: the rows to make, in order, none for a stale reply; a failed page (no reply, or no
    // list) takes its start back and makes none.
    bool Current(const Ticket& ticket) const { return ticket.reload == reload_ && ticket.tab == tab_; }
    std::vector<Row> PageArrived(const Ticket& ticket, const std::optional<std::vector<CommentHero>>& page);

    std::vector<CommentHero>& List(Tab tab) { return lists_[static_cast<int>(tab)]; }
    // The comment with that id in the current tab, or the own comment; none when neither holds it.
    CommentHero* Find(int commentId);

    // Whether the player may write on the hero, and what stops it.
    enum class Write { Open, NotOwned, Guest, NeedName };
    static Write CanWrite(const GameManager& profile, int heroId);
    // A player name that comments may carry: at least 3 characters, no "user_".
    static bool NameFits(const std::string& name);

    // What a press of send does with the full view's comment id (-1 for a new comment).
    enum class Send { Nothing, Create, Update, TextRefused };
    Send SendKind(int idCommentShow, const std::string& text) const;

private:
    std::string heroId_;
    Tab tab_ = Tab::Hot;
    int reload_ = 0;
    int start_[2] = {0, 0};
    std::vector<CommentHero> lists_[2];
    std::optional<CommentHero> own_;
};
