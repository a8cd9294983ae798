#pragma once
// SystemLanguageController: the language dialog "UIGP/systemLanguage", ten language buttons and a close
// button. A pick is stored in GameManager.languageSave and shown at once: the texts of every screen change
// to the picked language. Closing leaves the game clock as it is (a paused battle stays paused).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Panel;
class Text;
}  // namespace engine

// What the language dialog asks of the dialog that opened it: show the picked language.
class ILanguageDialogOwner {
public:
    virtual ~ILanguageDialogOwner() = default;
    virtual void LanguagePicked() = 0;
};

class SystemLanguageController : public ravude::ui::Screen {
public:
    SystemLanguageController()
        : Screen({.openFrom = kClosedScale,
                  .openSeconds = kScaleTime,
                  .openEase = engine::Ease::OutBack,
                  .closeTo = kClosedScale,
                  .closeSeconds = kScaleTime,
                  .closeEase = engine::Ease::InBack,
                  .unscaled = true}) {}

    static constexpr const char* kTemplate = "UIGP/systemLanguage";
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kClosedScale = 0.1f;

    engine::Ref<engine::GameObject> board;
    std::string selectLanguage = "tabOn";  // panel styles of the picked and the other buttons
    std::string normalLanguage = "tab";
    std::vector<engine::Ref<engine::Panel>> btnLanguage;
    ravude::ui::Owner<ILanguageDialogOwner> dialogSetting;
    std::vector<engine::Ref<engine::Text>> LangTxt;

    // Creates the dialog under parent at local position zero and scale one.
    static SystemLanguageController* Open(engine::GameObject* parent,
                                          ravude::ui::Owner<ILanguageDialogOwner> dialogSetting);

    void OnclickPickLanguage(int idLan);
    void OnclickClose();

    // The button showing as picked.
    int picked() const { return picked_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override { ShowPick(); }
    void PreClose() override;

private:
    void ShowPick();

    int picked_ = 0;
};
