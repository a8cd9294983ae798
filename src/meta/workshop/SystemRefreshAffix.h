#pragma once
// SystemRefreshAffix (template "SelectMap/SystemRefreshAffix"): the affix reroll popup of the equipment
// screen. It lists the artifact's five affixes (those above its level as "?", without a slot button); the
// player picks a slot (slot 0 when it opens), pays 20 gems or 5000 coins for a new random affix of that
// slot, and keeps or discards it; while a roll waits the slots and the roll buttons wait. Its help layer
// lists the value range of every affix kind (InfomationAttributeAffix). AffixReroll holds the rules.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/workshop/AffixReroll.h"
#include "meta/workshop/WorkshopPopup.h"

// The affix range help: label i describes affix kind i + 1; filled once when the panel starts.
class InfomationAttributeAffix : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Text>> textAllAffix;
    void SetText(int idArtifact, engine::Text* textAffix);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
};

class SystemRefreshAffix : public WorkshopPopup {
public:
    static constexpr const char* kTemplate = "SelectMap/SystemRefreshAffix";

    // Widgets, bound in the template: the level, the five affix lines and their slot buttons with the
    // tick, the chosen slot's affix and the rolled one, the two button groups (roll with gems or coins;
    // keep or discard) and the help layer with its buttons.
    engine::Ref<engine::Text> textLevel, textCsArtifactBefore, textCsArtifactAfter;
    std::vector<engine::Ref<engine::Text>> textCsArtifact;
    std::vector<engine::Ref<engine::Button>> checkBox;
    engine::Ref<engine::GameObject> Tick, Info;
    std::vector<engine::Ref<engine::GameObject>> btnAll;
    engine::Ref<engine::Button> btnGem, btnCoin, btnKeep, btnDiscard, btnInfo, btnCloseInfo;

    int posArtifact = 0;
    bool isRefresh = false;
    const affix_reroll::Rolled& rolled() const { return rolled_; }
    const std::shared_ptr<ItemController>& item() const { return item_; }

    void InitAwakenItem(const std::shared_ptr<ItemController>& item);
    void OnclickPickCs(int idCs);
    void OnclickRefreshGem() { Refresh(true); }
    void OnclickRefreshCoin() { Refresh(false); }
    void OnclickConfirmRefresh();
    void OnclickCancelRefresh();
    void OnclickShowInfo();
    void OnclickCloseInfo();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    void Refresh(bool gems);
    void ChangeButtonAll(int state);
    void SetTextArtiface();

    std::shared_ptr<ItemController> item_;
    affix_reroll::Rolled rolled_;
    EngineRollSource source_;
    SetDataItemsInGame roller_{source_};
};
