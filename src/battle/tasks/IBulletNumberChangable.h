#pragma once
// A ranged node whose number of projectiles per firing can be changed while the battle runs.
namespace Framework::Tasks {

class IBulletNumberChangable {
public:
    virtual ~IBulletNumberChangable() = default;
    virtual int BulletNumber() const = 0;
    virtual void SetBulletNumber(int number) = 0;
};

}  // namespace Framework::Tasks
