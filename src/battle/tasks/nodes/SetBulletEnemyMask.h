/*
 * Declares a graph step that holds a projectile reference and a layer mask, both bound through
 * Fields and used by Begin.
 */
#pragma once
// Sets the layers a projectile hits.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace BrackwynGames::Bullet2D {
class Bullet2D;
}

namespace Framework::Tasks {

class SetBulletEnemyMask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    int _layerMask = 0;
};

}  // namespace Framework::Tasks
