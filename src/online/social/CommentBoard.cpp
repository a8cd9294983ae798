/*
 * Keeps the paging state of the two tabs and decides what the player may write, without sending or
 * drawing anything. Replies are matched to their request by ticket. The own comment has to be
 * taken in before the pages, because PageArrived can leave out its row only once own_ is set.
 */
#include "online/social/CommentBoard.h"

#include "game/profile/GameManager.h"
#include "ui/menu/MenuGates.h"

void CommentBoard::Reload(const std::string& heroId, Tab tab) {
    // Makes every earlier ticket stale, even for the same hero and tab.
    ++reload_;
    heroId_ = heroId;
    tab_ = tab;
    start_[0] = start_[1] = 0;
    lists_[0].clear();
    lists_[1].clear();
    own_.reset();
}

bool CommentBoard::OwnArrived(const Ticket& ticket, const HeroComments::Own& own) {
    if (!Current(ticket) || own.kind == HeroComments::Own::Kind::Failed) return false;
    if (own.kind == HeroComments::Own::Kind::Comment) own_ = own.comment;
    // Also true when the player has no comment yet; own_ then stays empty.
    return true;
}

CommentBoard::Ticket CommentBoard::NextPage() {
    start_[static_cast<int>(tab_)] += HeroComments::kPageSize;
    return {reload_, tab_, Start(tab_)};
}

std::vector<CommentBoard::Row> CommentBoard::PageArrived(
    const Ticket& ticket, const std::optional<std::vector<CommentHero>>& page) {
    if (!Current(ticket)) return {};
    std::vector<CommentHero>& list = List(ticket.tab);
    if (!page) {
        // The next pull asks for the failed page again.
        int& start = start_[static_cast<int>(ticket.tab)];
        // If the page at 10 fails, the start returns to 0 and the next pull asks for 10 again. If
        // a later page was asked for meanwhile, the start stays.
        if (start == ticket.start) start -= HeroComments::kPageSize;
        return {};
    }
    const int first = static_cast<int>(list.size());
    list.insert(list.end(), page->begin(), page->end());
    std::vector<Row> rows;
    for (int i = first; i < static_cast<int>(list.size()); ++i) {
        // The skipped comment keeps its place in the list, so positions still index it: with the
        // own comment at 1, rows 0 and 2 are hot and 3 is not.
        if (own_ && list[static_cast<size_t>(i)].userID == own_->userID) continue;
        rows.push_back({i, ticket.tab == Tab::Hot && i < 3});
    }
    return rows;
}

CommentHero* CommentBoard::Find(int commentId) {
    // The pointer reaches into own_ or a list, so it must not be kept across Reload or
    // PageArrived.
    if (own_ && own_->id == commentId) return &*own_;
    for (CommentHero& c : List(tab_))
        if (c.id == commentId) return &c;
    return nullptr;
}

bool CommentBoard::NameFits(const std::string& name) {
    return HeroComments::CharacterCount(name) >= 3 && name.find("user_") == std::string::npos;
}

CommentBoard::Write CommentBoard::CanWrite(const GameManager& profile, int heroId) {
    // Ownership is tested first, so a guest without the hero gets NotOwned, not Guest.
    if (heroId < 0 || static_cast<size_t>(heroId) >= profile.levelHero.size() ||
        profile.levelHero[static_cast<size_t>(heroId)] < 1)
        return Write::NotOwned;
    if (!ravude::ui::IsSignedIn(profile)) return Write::Guest;
    if (!NameFits(profile.userName)) return Write::NeedName;
    return Write::Open;
}

CommentBoard::Send CommentBoard::SendKind(int idCommentShow, const std::string& text) const {
    if (own_) {
        // Only the player's own comment is edited; the full view on anything else sends nothing.
        if (idCommentShow != own_->id) return Send::Nothing;
    } else if (idCommentShow != -1) {
        return Send::Nothing;
    }
    if (!HeroComments::TextFits(text)) return Send::TextRefused;
    return own_ ? Send::Update : Send::Create;
}
