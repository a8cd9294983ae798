#include "engine/Object.h"

#include "engine/Engine.h"

namespace engine {

namespace {
int FallbackId() {
    static int next = 1 << 30;  // objects made with no engine alive (plain data in tests)
    return next++;
}
}  // namespace

Object::Object() : handle_(std::make_shared<detail::Handle>()) {
    Engine* e = Engine::CurrentOrNull();
    instanceId_ = e ? e->NextInstanceId() : FallbackId();
    handle_->object = this;
}

Object::~Object() { handle_->object = nullptr; }

}  // namespace engine
