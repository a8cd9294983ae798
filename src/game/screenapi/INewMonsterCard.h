#pragma once
// INewMonsterCard: what the campaign battle hands the new-monster card it opens (the card itself lives
// with the lobby screens, above the battle): the id of the monster met for the first time.
class INewMonsterCard {
public:
    virtual ~INewMonsterCard() = default;
    // Set before the card's first frame; the card shows that monster when it starts.
    virtual void SetMonster(int idMonster) = 0;
};
