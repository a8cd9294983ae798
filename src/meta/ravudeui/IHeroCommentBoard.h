#pragma once
// IHeroCommentBoard: what the hero screen asks of the comment board it opens over itself: the hero to show
// first, and the hero the screen switched to while the board shows.
class IHeroCommentBoard {
public:
    virtual ~IHeroCommentBoard() = default;
    virtual void ShowHero(int idHero) = 0;
    virtual void ChangeHero(int idHero) = 0;
};
