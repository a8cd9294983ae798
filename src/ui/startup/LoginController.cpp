/*
 * Prepares the title scene and leaves it on a tap. Start settles the language, fills the record
 * lists and sets isStart as its last act; OnClickStart needs that flag, clears it, and then
 * completes the records, writes the route into the profile and loads the next scene. The dialog
 * and settings handlers work without the flag.
 */
#include "ui/startup/LoginController.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "ui/settings/SystemSettingController.h"
#include "ui/startup/StartupRules.h"

#ifndef RAVUDE_VERSION
#define RAVUDE_VERSION "0.0.0"
#endif

std::string LoginController::DeviceLanguage() {
    // The first variable that is set and not empty wins: LC_ALL=fr_FR beside LANG=de_DE gives
    // "French".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return ravude::ui::LanguageOfLocale(value);
    }
    return "English";
}

void LoginController::Start() {
    services::Platform& platform = services::Platform::Get();
    const services::PreferencesStore* store = platform.preferences();
    // The button shows while the flag is 0 or unset, and also when there is no preferences store
    // to ask.
    if (engine::GameObject* button = btnLogin.Get())
        button->SetActive(!store || store->GetInt(kIsLoginKey, 0) == 0);

    // The engine steps at a fixed 60 frames a second, which is the frame rate the title asks for; the
    // graphics quality the player chose decides how much of it the window draws.
    SystemSettingController::ApplyStoredQuality();
    GameManager& gm = GameManager::Get();
    const std::string language = ravude::ui::SettledLanguage(gm.languageSave, DeviceLanguage());
    if (!platform.localization().SetLanguage(language))
        engine::Log::Warning("Login: no texts for the language \"{}\"; English stays", language);
    // Kept even when no texts were found, so the next Start with this profile asks for the same
    // language and not for the device's.
    gm.languageSave = language;

    PlayerRecords::FillFromTables();
    if (gm.Tutorial >= 10) gm._saveSupportStartGame = 2;
    gm.typeAds = engine::Random::Range(0, 8);
    if (engine::Text* version = _txtVersion.Get())
        version->SetKey("UIText/txt_VersionLine", {RAVUDE_VERSION});
    // Set last, so a tap cannot complete the records before the lists are filled.
    isStart = true;
}

void LoginController::OnClickStart() {
    if (!isStart) return;
    isStart = false;  // one tap leaves; a second in the same frame does nothing
    PlayerRecords::Complete();
    // Comes after Complete, because it sets levels only in slots that exist, and before the load,
    // because it writes the mode number.
    ravude::ui::RouteFromTitle();
    gameObject()->engine().scenes().LoadScene("Loading");
}

void LoginController::ShowDialogLogin() {
    if (engine::GameObject* dialog = _dialogLogin.Get()) dialog->SetActive(true);
}

void LoginController::OpenDialogLogin() {
    if (engine::GameObject* prompt = _txtTapStart.Get()) prompt->SetActive(false);
}

void LoginController::OnclickSetting() {
    SystemSettingController::Open(pointMid.Get() ? pointMid.Get() : gameObject(), 1);
}

void LoginController::Fields(engine::FieldVisitor& f) {
    f("_txtTapStart", _txtTapStart);
    f("_txtVersion", _txtVersion);
    f("btnLogin", btnLogin);
    f("_dialogLogin", _dialogLogin);
    f("pointMid", pointMid);
    f("isStart", isStart);
}

ENGINE_COMPONENT(LoginController);
ENGINE_METHOD(LoginController, OnClickStart);
ENGINE_METHOD(LoginController, ShowDialogLogin);
ENGINE_METHOD(LoginController, OpenDialogLogin);
ENGINE_METHOD(LoginController, OnclickSetting);
