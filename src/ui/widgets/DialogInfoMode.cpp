/*
 * Puts the given title and body into the dialog, skipping a text whose reference is not set.
 */
#include "ui/widgets/DialogInfoMode.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

void DialogInfoMode::SetContent(const std::string& title, const std::string& content) {
    if (_contentTxt) _contentTxt->SetText(content);
    if (_titleTxt) _titleTxt->SetText(title);
}

ENGINE_COMPONENT(DialogInfoMode);
ENGINE_METHOD(DialogInfoMode, CloseDialog);
