#pragma once
// EnterNameChaoGate: the name entry ("EnterName"), opened when a public name is needed that the player has
// not chosen yet (the profile screen's first registration of the cloud copy). Its accept checks the typed
// name (PlayerNames); a refusal shows its notice and clears the field, a name that is taken becomes the
// profile's name, goes to the screen that opened the dialog (AcceptName) and the dialog closes. Closing it
// otherwise (its close button, Escape) gives no name and changes nothing. Free of charge.
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

// The screen that asked for the name.
class INameOwner {
public:
    virtual ~INameOwner() = default;
    virtual void AcceptName(const std::string& name) = 0;
};

class EnterNameChaoGate : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "EnterName";
    static constexpr float kOpenSeconds = 0.25f, kCloseSeconds = 0.2f;

    EnterNameChaoGate()
        : Screen({.openSeconds = kOpenSeconds,
                  .openEase = engine::Ease::OutBack,
                  .closeSeconds = kCloseSeconds,
                  .closeEase = engine::Ease::InBack}) {}

    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::InputField> texhMeshName;
    ravude::ui::Owner<INameOwner> _InfoChar;

    void OnclickAccept();
    void OnClose() { Close(); }
    // The notice key of the last refusal, empty after a name was taken.
    const std::string& LastRefusal() const { return refusal_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }

private:
    std::string refusal_;
};
