#pragma once
// IRetreatOwner: a running side-mode battle as its pause popup sees it: the popup's retreat ends the
// battle as lost (its result panel 1 s later). The popup finds the battle through this, never by its type.
class IRetreatOwner {
public:
    virtual ~IRetreatOwner() = default;
    virtual void Retreat() = 0;
};
