#pragma once
// ICampaignMapOwner: what the campaign map's children (its map buttons and the stage window it opens) ask
// of the map screen, so none of them knows the screen's type.
class ICampaignMapOwner {
public:
    virtual ~ICampaignMapOwner() = default;
    // Rolls the paper scroll of the reached map open.
    virtual void OpenScroll() = 0;
    // The map screen's tutorial step, after a reveal.
    virtual void Tutorial1() = 0;
    // Taps reach the map again (a stage window has closed).
    virtual void CanClick() = 0;
};
