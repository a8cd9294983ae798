#pragma once
// EnterNameInfo: the rename dialog of the profile screen ("SelectMap/EnterNameInfo"). Naming is free while
// the player has no name yet (no price tag then); every later rename costs 500 gems, asked for before the
// name is checked and taken only after the confirmation's Yes (which also counts the gems for the
// gem-spending event and reports the spend). A name is checked as the name entry checks it (PlayerNames);
// a refusal shows its notice and clears the field. The accepted name goes to the profile screen
// (ChangeName), and the dialog closes.
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

// The screen that shows the name.
class IRenameOwner {
public:
    virtual ~IRenameOwner() = default;
    virtual void ChangeName(const std::string& name) = 0;
};

class EnterNameInfo : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/EnterNameInfo";
    static constexpr int kPrice = 500;
    static constexpr float kOpenSeconds = 0.25f, kCloseSeconds = 0.2f;

    EnterNameInfo()
        : Screen({.openSeconds = kOpenSeconds,
                  .openEase = engine::Ease::OutBack,
                  .closeSeconds = kCloseSeconds,
                  .closeEase = engine::Ease::InBack}) {}

    engine::Ref<engine::GameObject> Board, GemPrice, Notifice;
    engine::Ref<engine::InputField> textName;
    ravude::ui::Owner<IRenameOwner> _InfoChar;
    bool isFirstTime = false;

    void OnclickAccept();
    void OnclickOKSUre();
    void OnclickNoSure();
    void OnclickClose() { Close(); }
    // The notice key of the last refusal, empty after a name passed.
    const std::string& LastRefusal() const { return refusal_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override;
    void Back() override;

private:
    void Refuse(const std::string& key);
    void Accepted(const std::string& name);

    std::string refusal_, held_;
};
