#pragma once
// DialogRate: the prompt to rate the game in the phone's store ("_UI/Dialog/DialogRate"), made by the
// stage-win screen while the profile's isRate is 0. Its message (with the game's name), its two captions
// and its thank-you line are in the device's language: the device language's position among the 26
// language names of the prompt, English (position 5) for any other; the texts are the localization's, and
// a listed language the game has no texts for shows English. Rate opens the game's page in the store,
// reports the app event "Rate Game", sets isRate to 1 and ends the dialog at once; remind later reports
// "Remind" and closes it with its animation, storing nothing, so the prompt may come again.
#include <array>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/kit/Screen.h"

class DialogRate : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "_UI/Dialog/DialogRate";
    static constexpr const char* kProductName = "Ravude Lanes";
    static constexpr int kEnglish = 5;
    static constexpr float kSeconds = 0.5f;
    static constexpr std::array<std::string_view, 26> langRate = {
        "Arabic",    "Chinese", "Czech",      "Danish",     "Dutch",     "English",   "French",
        "German",    "Greek",   "Hebrew",     "Indonesian", "Italian",   "Japanese",  "Korean",
        "Norwegian", "Polish",  "Portuguese", "Russian",    "Slovak",    "Slovenian", "Spanish",
        "Swedish",   "Thai",    "Turkish",    "Ukrainian",  "Vietnamese"};

    DialogRate()
        : Screen({.openFrom = 0,
                  .openSeconds = kSeconds,
                  .openEase = engine::Ease::OutBack,
                  .closeTo = 0,
                  .closeSeconds = kSeconds,
                  .closeEase = engine::Ease::InBack}) {}

    // Makes the dialog under the parent.
    static DialogRate* Open(engine::GameObject* parent) { return OpenOn<DialogRate>(parent); }
    // The position of the device's language among langRate; English's for a language not listed.
    static int LanguagePosition(std::string_view deviceLanguage);

    engine::Ref<engine::Text> _content, _txtRate, _txtRemind, _txtThank;
    engine::Ref<engine::GameObject> _dialog;

    void RateGame();
    void Remind();
    // The language the texts were shown in.
    const std::string& ShownLanguage() const { return shown_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return _dialog.Get(); }
    void PreShow() override;
    void Back() override { Remind(); }

private:
    std::string Localized(const std::string& key) const;
    std::string shown_;
};
