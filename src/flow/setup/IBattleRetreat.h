#pragma once
// IBattleRetreat: a battle controller as its pause popup sees it: the popup's Retreat ends the fight as
// lost, with the result screen a second later.
class IBattleRetreat {
public:
    virtual ~IBattleRetreat() = default;
    virtual void Retreat() = 0;
};
