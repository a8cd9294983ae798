/*
 * Shows a prompt with two ways out, rating now or putting it off. PreShow settles one display
 * language from the device's and keeps it in shown_, which Localized reads for every caption, so
 * the language must be fixed before the first text is set. Both exits test closing() first, so a
 * press while the dialog is already closing does nothing.
 */
#include "online/social/DialogRate.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "game/profile/GameManager.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "services/SocialPlatform.h"
#include "ui/settings/GameLinks.h"
#include "ui/startup/LoginController.h"

// The result is always a valid index into langRate: "Czech" gives 2, and a name not in the table
// gives kEnglish, 5. The match is exact, case included.
int DialogRate::LanguagePosition(std::string_view deviceLanguage) {
    const auto found = std::find(langRate.begin(), langRate.end(), deviceLanguage);
    return found == langRate.end() ? kEnglish : static_cast<int>(found - langRate.begin());
}

// Looks in shown_ first and falls back to the localization's own Get when that language lacks the
// key.
std::string DialogRate::Localized(const std::string& key) const {
    const services::Localization& texts = services::Platform::Get().localization();
    if (const std::string* text = texts.Find(shown_, key)) return *text;
    return texts.Get(key);
}

void DialogRate::PreShow() {
    const std::string device = LoginController::DeviceLanguage();
    const std::string listed(langRate[static_cast<size_t>(LanguagePosition(device))]);
    // A listed language the game has no texts for shows English.
    shown_ = services::Platform::Get().localization().HasLanguage(listed) ? listed : "English";
    if (engine::Text* t = _content.Get())
        t->SetText(services::NumberFormat::Format(Localized("UIText/txt_rate_content"), kProductName));
    if (engine::Text* t = _txtRate.Get()) t->SetText(Localized("UIText/txt_rate_rate"));
    if (engine::Text* t = _txtRemind.Get()) t->SetText(Localized("UIText/txt_rate_remind"));
    if (engine::Text* t = _txtThank.Get()) t->SetText(Localized("UIText/txt_rate_thank"));
}

void DialogRate::RateGame() {
    if (closing()) return;
    engine::Ref<NotificeController> banner;
    // The parent is passed instead of this dialog, which CloseAtOnce ends below; it is null when
    // there is no parent.
    ravude::ui::RateGame(
        gameObject()->engine(), banner,
        gameObject()->transform()->parent() ? gameObject()->transform()->parent()->gameObject() : nullptr);
    services::SocialPlatform::Get().LogAppEvent("Rate Game");
    CloseAtOnce();
}

void DialogRate::Remind() {
    if (closing()) return;
    services::SocialPlatform::Get().LogAppEvent("Remind");
    Close();
}

void DialogRate::Fields(engine::FieldVisitor& f) {
    f("_content", _content);
    f("_txtRate", _txtRate);
    f("_txtRemind", _txtRemind);
    f("_txtThank", _txtThank);
    f("_dialog", _dialog);
}

ENGINE_COMPONENT(DialogRate);
ENGINE_METHOD(DialogRate, RateGame);
ENGINE_METHOD(DialogRate, Remind);
