/*
 * Shows the event keys and the bosses still open to a fight, and passes a chosen boss on to its
 * window. Enabling the tab redraws both the key count and the buttons, while Update follows the
 * key count alone. The choice itself travels through the profile, not through the window.
 */
#include "meta/modes/KillBossEvent.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/SystemEventController.h"
#include "meta/modes/BossEventRules.h"
#include "meta/modes/WindowKillBoss.h"
#include "ui/kit/ScreenParts.h"

void KillBossEvent::Fields(engine::FieldVisitor& f) {
    f("_systemEvent", _systemEvent);
    f("_textKey", _textKey);
    f("btnBattle", btnBattle);
    f("btnAddKey", btnAddKey);
}

void KillBossEvent::Awake() {
    for (size_t i = 0; i < btnBattle.size(); ++i)
        if (engine::Button* b = btnBattle[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBattle(static_cast<int>(i)); });
    ravude::ui::OnTap(btnAddKey, this, &KillBossEvent::OnclickAddKey);
}

void KillBossEvent::OnEnable() {
    // The tab stands inside the hub's template.
    if (!_systemEvent) _systemEvent = gameObject()->GetComponentInParent<SystemEventController>(true);
    Settext();
    SetBtnBattle();
}

void KillBossEvent::Update() {
    // Comparing with the count last drawn keeps the text from being rebuilt on every frame.
    if (GameManager::Get().key_KillBossEvent != shownKeys_) Settext();
}

void KillBossEvent::Settext() {
    shownKeys_ = GameManager::Get().key_KillBossEvent;
    ravude::ui::SetText(_textKey.Get(), std::to_string(shownKeys_));
}

void KillBossEvent::SetBtnBattle() {
    for (size_t i = 0; i < btnBattle.size(); ++i)
        ravude::ui::SetActive(btnBattle[i].Get(),
                              boss_event::Available(GameManager::Get(), static_cast<int>(i)));
}

// Prefers the hub's popup point, then the hub itself, then this tab, so a window has a parent even
// when no hub was found.
engine::GameObject* KillBossEvent::Anchor() const {
    SystemEventController* hub = _systemEvent.Get();
    if (hub && hub->pointParent) return hub->pointParent.Get();
    return hub ? hub->gameObject() : gameObject();
}

void KillBossEvent::OnclickBattle(int idBtn) {
    // Checked again at the tap, because the buttons only show the levels as they were when last
    // drawn. An index without a boss has level -1 and stops here too.
    if (!boss_event::Available(GameManager::Get(), idBtn)) return;
    // Written before the window opens, so the choice is already in place then; a later win is
    // credited to this boss.
    GameManager::Get().typeBossEvent = idBtn;
    engine::GameObject* anchor = Anchor();
    if (auto* window = ravude::ui::Screen::OpenOn<WindowKillBoss>(anchor)) window->pointParent = anchor;
}

void KillBossEvent::OnclickAddKey() {
    if (SystemEventController* hub = _systemEvent.Get()) hub->OpenPanel(kBuyKeyTemplate);
}

ENGINE_COMPONENT(KillBossEvent);
