#pragma once
// A plain shield that absorbs damage of every type after the typed shields.
namespace Framework::Character {

class IShield {
public:
    virtual ~IShield() = default;
    virtual void SetCurrentShield(float value) = 0;
    virtual float CurrentShield() const = 0;
    virtual void SetMaxShield(float value) = 0;
    virtual float MaxShield() const = 0;
    virtual float CurrentShieldPercentage() const = 0;
};

}  // namespace Framework::Character
