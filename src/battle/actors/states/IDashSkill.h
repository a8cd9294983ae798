#pragma once
// What the dodge and pursuit states need of a unit's dash (the skill with id 6): how far one dash
// carries the unit. The dash skill implements it; the states cast the dash through the skill engine.
namespace Framework::Character {

class IDashSkill {
public:
    virtual ~IDashSkill() = default;
    virtual float DashDistance() const = 0;
};

}  // namespace Framework::Character
