/*
 * Carries a rename through one or two steps. PreShow decides whether it is free, and OnclickAccept
 * then either finishes at once or keeps the checked name in held_ and opens the confirmation.
 * OnclickOKSUre takes the gems and finishes with the held name, while OnclickNoSure drops it. Both
 * successful ways end in Accepted.
 */
#include "ui/widgets/EnterNameInfo.h"

#include "engine/Reflection.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"
#include "ui/widgets/PlayerNames.h"

void EnterNameInfo::PreShow() {
    // Decided here and only read by the accept, so the price tag and the charge follow the same
    // answer.
    isFirstTime = GameManager::Get().userName.empty();
    ravude::ui::SetActive(GemPrice.Get(), !isFirstTime);
    ravude::ui::SetActive(Notifice.Get(), false);
}

void EnterNameInfo::Refuse(const std::string& key) {
    refusal_ = key;
    GameManager::ShowNotification(ravude::ui::Localized(key), gameObject());
}

void EnterNameInfo::OnclickAccept() {
    if (closing()) return;
    // Exactly 500 gems are enough; 499 are refused before the name is even looked at.
    if (!isFirstTime && GameManager::Get().totalGem < kPrice) {
        Refuse("UIText/txt_dialog_noti_notEnoughGem");
        return;
    }
    engine::InputField* field = textName.Get();
    const std::string name = field ? field->text() : std::string();
    if (const std::string refusal = PlayerNames::Refusal(name); !refusal.empty()) {
        Refuse(refusal);
        if (field) field->SetText("");
        return;
    }
    refusal_.clear();
    if (isFirstTime) {
        if (field) field->SetText("");
        Accepted(name);
        return;
    }
    // Held apart from the field, so the name confirmed is the one that was checked, even if the
    // field's text changes meanwhile.
    held_ = name;
    ravude::ui::SetActive(Notifice.Get(), true);
}

void EnterNameInfo::OnclickOKSUre() {
    // An empty held_ means that no name is waiting for a confirmation.
    if (closing() || held_.empty()) return;
    GameManager& p = GameManager::Get();
    if (p.totalGem < kPrice) {  // spent elsewhere since the accept
        ravude::ui::SetActive(Notifice.Get(), false);
        Refuse("UIText/txt_dialog_noti_notEnoughGem");
        return;
    }
    p.totalGem -= kPrice;
    p.progressSpendGemEvent += kPrice;
    GameManager::LogSpendCurrency("Rename", "Gem", kPrice);
    Accepted(held_);
}

void EnterNameInfo::Accepted(const std::string& name) {
    ravude::ui::Owner<IRenameOwner> owner = _InfoChar;
    Close();
    // With an owner, storing the name is left to ChangeName; without one it goes straight into the
    // profile, so a paid rename is not lost.
    if (IRenameOwner* o = owner.Get()) {
        o->ChangeName(name);
    } else {
        GameManager::Get().userName = name;
    }
}

void EnterNameInfo::OnclickNoSure() {
    ravude::ui::SetActive(Notifice.Get(), false);
    held_.clear();
}

// While the confirmation is open, going back only takes it down and drops the held name; the next
// time it closes the dialog.
void EnterNameInfo::Back() {
    if (Notifice && Notifice->activeSelf()) {
        OnclickNoSure();
        return;
    }
    Close();
}

void EnterNameInfo::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("GemPrice", GemPrice);
    f("Notifice", Notifice);
    f("textName", textName);
}

ENGINE_COMPONENT(EnterNameInfo);
ENGINE_METHOD(EnterNameInfo, OnclickAccept);
ENGINE_METHOD(EnterNameInfo, OnclickOKSUre);
ENGINE_METHOD(EnterNameInfo, OnclickNoSure);
ENGINE_METHOD(EnterNameInfo, OnclickClose);
