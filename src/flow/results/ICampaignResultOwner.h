#pragma once
// ICampaignResultOwner: what the campaign's result screens ask of the battle that opened them, so they do
// not know its type.
namespace engine {
class Transform;
}

class ICampaignResultOwner {
public:
    virtual ~ICampaignResultOwner() = default;
    // Seconds the battle's clock has run.
    virtual float BattleSeconds() const = 0;
    // The anchor the battle's screens and notices are placed under.
    virtual engine::Transform* PointMid() const = 0;
    // True when a team hero lacks the stage's energy (nothing deducted); else deducts it from each.
    virtual bool checkEnergyListHero(int stage) = 0;
};
