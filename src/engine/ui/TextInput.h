#pragma once
// Text typed this frame (UTF-8), as the window's text events or a script give it. Keys that edit
// (backspace, return, escape) come through engine::Input as ordinary keys.
#include <string>

#include "engine/Engine.h"

namespace engine {

class TextInput : public EngineModule {
public:
    explicit TextInput(Engine&) {}
    static TextInput& Get() { return Engine::Current().Module<TextInput>(); }

    // Applied at the start of the next frame, like Input's events.
    void Push(const std::string& utf8) { queued_ += utf8; }
    const std::string& typed() const { return typed_; }

    void BeginFrame() override {
        typed_.swap(queued_);
        queued_.clear();
    }

private:
    std::string queued_;
    std::string typed_;
};

}  // namespace engine
