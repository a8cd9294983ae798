/*
 * Offers a bottle refill for one hero and carries it out on OK. The opener sets idHr and
 * numberBottle before PreShow, which works out numberBottleTrust once; OnclickOK spends that same
 * number, so the refill matches what the dialog displayed.
 */
#include "meta/campaign/NotificeEnergy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/IStageWindow.h"
#include "meta/campaign/StageStart.h"
#include "services/Platform.h"

namespace {
void PlayUi(const char* sound) {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", sound);
}
}  // namespace

void NotificeEnergy::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("idHr", idHr);
    f("numberBottle", numberBottle);
    f("textNumberUse", textNumberUse);
    f("textEnergy", textEnergy);
    f("textTotalEnergy", textTotalEnergy);
}

void NotificeEnergy::PreShow() {
    PlayUi("openDialog");
    numberBottleTrust = stage_start::BottlesUsable(numberBottle);
    const auto& loc = services::Platform::Get().localization();
    if (auto* t = textNumberUse.Get()) t->SetText(std::to_string(numberBottleTrust));
    if (auto* t = textEnergy.Get()) {
        // The sign is tested before the cast, since a negative id would turn into a huge index. An
        // id outside the list leaves the sentence without a name.
        const bool known = idHr >= 0 && static_cast<size_t>(idHr) < GameManager::nameAllheroes.size();
        t->SetText(loc.Get("UIText/txt_AUI_NotificeEnergy2") + " " +
                   (known ? GameManager::nameAllheroes[static_cast<size_t>(idHr)] : ""));
    }
    if (auto* t = textTotalEnergy.Get()) {
        // The total below carries a color tag, which needs rich text to be on.
        t->SetRichText(true);
        t->SetText(loc.Get("UIText/txt_AUI_YouHave") + ": <color=#FF9600>" +
                   std::to_string(GameManager::Get().totalEnergy) + "</color>");
    }
}

void NotificeEnergy::OnclickOK() {
    PlayUi("eatEnergy");
    PlayUi("closeDialog");
    stage_start::RefillHero(idHr, numberBottleTrust);
    // Refreshes the stage window after the refill, so it shows the new energy; a dialog opened
    // without a window skips this.
    if (windowStageCon) windowStageCon->SetTextEnergyHero();
    Close();
}

void NotificeEnergy::OnclickNo() {
    PlayUi("closeDialog");
    Close();
}

ENGINE_COMPONENT(NotificeEnergy);
ENGINE_METHOD(NotificeEnergy, OnclickOK);
ENGINE_METHOD(NotificeEnergy, OnclickNo);
