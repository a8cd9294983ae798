#pragma once
// KillBossEvent: the boss tab of the events hub: the event keys held, one button per boss (hidden once
// the boss's five levels are beaten) and the key purchase. A boss button writes typeBossEvent and opens
// the boss window under the hub's anchor. The key count is redrawn whenever it changes, so the purchase
// dialog needs no way back to the tab.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SystemEventController;

class KillBossEvent : public engine::Behaviour {
public:
    static constexpr const char* kBuyKeyTemplate = "SelectMap/BuyKeyBossEvent";

    engine::Ref<SystemEventController> _systemEvent;
    engine::Ref<engine::Text> _textKey;
    std::vector<engine::Ref<engine::Button>> btnBattle;  // one per boss
    engine::Ref<engine::Button> btnAddKey;

    void Settext();
    void SetBtnBattle();
    void OnclickBattle(int idBtn);
    void OnclickAddKey();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* Anchor() const;
    int shownKeys_ = -1;
};
