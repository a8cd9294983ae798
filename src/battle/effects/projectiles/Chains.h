#pragma once
// A chain line drawn between two transforms, every frame, for chain skills and link statuses. A pooled
// chain lives from Connect to Disconnect, which gives it back to its pool; a chain carried inside a
// status is only unlinked (Unlink), never given away with its status.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Framework {

class Chains : public engine::Behaviour, public engine::IWorldDrawable {
public:
    void Connect(engine::Transform* start, engine::Transform* end);
    void Disconnect();
    void Unlink();
    bool Connected() const { return _start && _end; }
    engine::Vector3 StartPosition() const;
    engine::Vector3 EndPosition() const;

    void DrawWorld(engine::DrawList& list) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _start;
    engine::Ref<engine::Transform> _end;
    engine::Color _color{0.6f, 0.85f, 1, 1};
    float _thickness = 2;
};

}  // namespace Framework
