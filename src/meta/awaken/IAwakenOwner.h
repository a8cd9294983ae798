#pragma once
// IAwakenOwner: what the awakening and skill-awakening screens tell the hero screen that opened them, so
// it redraws the hero it shows (stats and power, stars and name, soul stones, its list cell and its look).
class IAwakenOwner {
public:
    virtual ~IAwakenOwner() = default;
    virtual void HeroAwakened(int idHr) = 0;
};
