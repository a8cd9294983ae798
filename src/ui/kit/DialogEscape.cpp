#include "ui/kit/DialogEscape.h"

#include "engine/Input.h"

IEscapeClosable* DialogEscape::Top() const {
    IEscapeClosable* top = nullptr;
    // Objects are listed in creation order, so the last open one is the newest.
    for (IEscapeClosable* dialog : engine_.FindObjectsOfType<IEscapeClosable>())
        if (dialog->EscapeClosable()) top = dialog;
    return top;
}

void DialogEscape::AfterUpdate() {
    if (!input_) input_ = &engine_.Module<engine::Input>();
    static const std::string kEscape = "escape";
    if (!input_->GetKeyDown(kEscape)) return;
    if (IEscapeClosable* top = Top()) top->CloseByEscape();
}

ENGINE_START_MODULE(DialogEscape);
