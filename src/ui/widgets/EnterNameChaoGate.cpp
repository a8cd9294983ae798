/*
 * Runs a typed name through the shared name check, then stores it in the profile and hands it to
 * the screen that asked.
 */
#include "ui/widgets/EnterNameChaoGate.h"

#include "engine/Reflection.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"
#include "ui/widgets/PlayerNames.h"

void EnterNameChaoGate::OnclickAccept() {
    if (closing()) return;
    engine::InputField* field = texhMeshName.Get();
    // Without a field the name is empty, which PlayerNames refuses, so nothing is stored.
    const std::string name = field ? field->text() : std::string();
    refusal_ = PlayerNames::Refusal(name);
    if (!refusal_.empty()) {
        GameManager::ShowNotification(ravude::ui::Localized(refusal_), gameObject());
        if (field) field->SetText("");
        return;
    }
    GameManager::Get().userName = name;
    // Copied before Close, so the hand-over below does not read the member of a closing dialog.
    ravude::ui::Owner<INameOwner> owner = _InfoChar;
    Close();
    if (INameOwner* o = owner.Get()) o->AcceptName(name);
}

void EnterNameChaoGate::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("texhMeshName", texhMeshName);
}

ENGINE_COMPONENT(EnterNameChaoGate);
ENGINE_METHOD(EnterNameChaoGate, OnclickAccept);
ENGINE_METHOD(EnterNameChaoGate, OnClose);
