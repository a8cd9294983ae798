#pragma once
// DialogInfoMode: the small dialog that tells what a mode is about (a title and a body, texts already
// localized by the lobby that opens it through GameManager::ShowInfoMode). Its close button and Escape
// remove it.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/screenapi/IDialogInfoMode.h"
#include "ui/kit/Screen.h"

class DialogInfoMode : public ravude::ui::Screen, public IDialogInfoMode {
public:
    engine::Ref<engine::Text> _contentTxt, _titleTxt;

    void Fields(engine::FieldVisitor& f) override {
        f("_contentTxt", _contentTxt);
        f("_titleTxt", _titleTxt);
    }
    void SetContent(const std::string& title, const std::string& content) override;
    void CloseDialog() { Close(); }
};
