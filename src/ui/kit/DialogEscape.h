#pragma once
// Escape closes the newest open dialog, one dialog a press, the way its own close button would. A dialog
// takes part by implementing IEscapeClosable; the module, made in every engine of the game, asks once a
// frame, after the behaviours' updates.
#include "engine/Engine.h"

namespace engine {
class Input;
}

class IEscapeClosable {
public:
    virtual ~IEscapeClosable() = default;
    // False while the dialog is already closing or cannot be closed by the player.
    virtual bool EscapeClosable() const = 0;
    virtual void CloseByEscape() = 0;
};

class DialogEscape : public engine::EngineModule {
public:
    explicit DialogEscape(engine::Engine& engine) : engine_(engine) {}
    void AfterUpdate() override;

    // The dialog Escape would close now (the newest open one), or none.
    IEscapeClosable* Top() const;

private:
    engine::Engine& engine_;
    // Found at the first frame, when the module was asked for before; modules last as long as the engine.
    engine::Input* input_ = nullptr;
};
