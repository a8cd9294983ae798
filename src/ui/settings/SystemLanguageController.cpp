/*
 * Shows the stored language as the picked button and, on a click, stores the new name, switches
 * the localization and tells the dialog that opened this one. GameManager's languageSave is the
 * source of truth: ShowPick works out picked_ and the button styles from it again, both from
 * PreShow and after a valid pick.
 */
#include "ui/settings/SystemLanguageController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "ui/settings/SettingsRules.h"

SystemLanguageController* SystemLanguageController::Open(
    engine::GameObject* parent, ravude::ui::Owner<ILanguageDialogOwner> dialogSetting) {
    auto* dialog = OpenOn<SystemLanguageController>(parent);
    // The owner is handed over after OpenOn returns, so anything that runs inside OpenOn finds
    // dialogSetting still unset.
    if (dialog) dialog->dialogSetting = dialogSetting;
    return dialog;
}

void SystemLanguageController::ShowPick() {
    // A stored name outside the list marks button 0, and the stored name itself is left alone.
    picked_ = ravude::ui::LanguageIndex(GameManager::Get().languageSave);
    for (size_t i = 0; i < btnLanguage.size(); ++i) {
        // Button i stands for kLanguageNames[i], so btnLanguage must keep that order. An unset
        // entry is skipped without shifting the others.
        if (engine::Panel* button = btnLanguage[i].Get())
            button->SetStyle(static_cast<int>(i) == picked_ ? selectLanguage : normalLanguage);
    }
    if (ILanguageDialogOwner* settings = dialogSetting.Get()) settings->LanguagePicked();
}

void SystemLanguageController::OnclickPickLanguage(int idLan) {
    const std::string name = ravude::ui::LanguageAt(idLan);
    // An index outside the list changes nothing, neither the profile nor the texts.
    if (name.empty()) return;
    // Stored before the switch and kept when SetLanguage fails: the failure is only logged, and
    // the button still shows as picked.
    GameManager::Get().languageSave = name;
    // Shown at once, so the player sees the pick take effect (the title applies it again on the next run).
    if (!services::Platform::Get().localization().SetLanguage(name))
        engine::Log::Warning("no texts for the language \"{}\"", name);
    // Has to follow the store above, because ShowPick reads languageSave and not idLan.
    ShowPick();
}

void SystemLanguageController::OnclickClose() {
    Close();
}

void SystemLanguageController::PreClose() {
    gameObject()->engine().Module<engine::Audio>().PlayGroup("UISFX", "closeDialog");
}

// dialogSetting and picked_ are not visited, as Open and ShowPick set them at run time.
void SystemLanguageController::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("selectLanguage", selectLanguage);
    f("normalLanguage", normalLanguage);
    f("btnLanguage", btnLanguage);
    f("LangTxt", LangTxt);
}

ENGINE_COMPONENT(SystemLanguageController);
ENGINE_METHOD(SystemLanguageController, OnclickPickLanguage);
ENGINE_METHOD(SystemLanguageController, OnclickClose);
