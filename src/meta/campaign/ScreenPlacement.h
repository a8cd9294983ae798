#pragma once
// Placing the panels the campaign screens make: a child under its opener's anchor at scale 1, local
// position 0, size offset 0 and anchored position 0, shown; and emptying a list's parent.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace campaign {

void PlaceChild(engine::GameObject* child, engine::GameObject* parent);
// Hides and destroys every child (destruction lands at the end of the frame; hidden, they no longer draw
// or take taps meanwhile).
void DestroyChildren(engine::Transform* parent);

}  // namespace campaign
