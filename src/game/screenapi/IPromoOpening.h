#pragma once
// IPromoOpening: a screen the main menu may open for its start-up promotion rotation (the daily
// calendar); the menu tells it so before its first frame.
class IPromoOpening {
public:
    virtual ~IPromoOpening() = default;
    virtual void SetPromoShowAfter(bool shownForPromotion) = 0;
};
