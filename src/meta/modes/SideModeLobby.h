#pragma once
// SideModeLobby: what the side-mode lobbies share (tower, gold dungeon, boss window, dead city; the arena,
// chaos gate and world boss may stand on it too). A panel over the screen that opened it: its top, left
// and right frames slide in and out, Modify opens the hero screen over it and redraws the team picker when
// that closes, the difficulty buttons select through their gates, and Start runs the mode's checks and
// spends in their order (side_lobby::Start) and loads the loading gate. Refusals are notices under
// pointParent. The lobby saves nothing: the loading gate saves the profile as it arrives.
//
// A mode says only what is its own: its pre-checks (PreStart), its key notice, its difficulty refusals,
// what it draws (PreShowMode, DifficultyChanged) and its info dialog.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/modes/LobbyStart.h"
#include "ui/kit/FrameSlides.h"
#include "ui/kit/Screen.h"
#include "ui/kit/TeamModify.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class NotificeController;
class PickHero;

class SideModeLobby : public ravude::ui::Screen, public IMenuScreen, public ITeamOwner {
public:
    static constexpr const char* kNoKeyText = "UIText/txt_dialog_noti_notEnoughChaoKey";
    static constexpr int kNoKeyNotice = 24;

    engine::Ref<engine::GameObject> pointParent;  // the opener's anchor for the screens and notices
    ravude::ui::Owner<IMainMenu> _main;           // the main menu, when it opened the lobby
    engine::Ref<PickHero> _pickHero;
    engine::Ref<engine::Text> TextKey;
    engine::Ref<engine::RectTransform> top, left, right;  // the frames that slide
    engine::Ref<engine::Button> btnBack, btnStart, btnModify, btnInfo;
    std::vector<engine::Ref<engine::Button>> btnNormalHardHell;       // none in a lobby without difficulties
    std::vector<engine::Ref<engine::GameObject>> markNormalHardHell;  // the chosen difficulty's mark

    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override;

    void OnclickBack() { Close(); }
    void OnclickModify();
    void OnclickStart();
    void OnclickBtnNormalHardHell(int id);
    void OnclickInfo() { ShowInfoMode(); }
    // The hero screen's callbacks as it closes: power and boxes, and the figures after a skin change.
    void SetAgainPower() override;
    void SetSkeletonAgain() override;
    int checkNumberHeroBattle() const;
    void SetText();

    // The text key (or notice number as text) of the last refusal shown, empty before any.
    const std::string& LastNotice() const { return lastNotice_; }
    side_lobby::Lobby Mode() const { return lobby_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    explicit SideModeLobby(side_lobby::Lobby lobby);

    void PreShow() override;
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    void OnClosed() override;

    // The mode's own content, drawn after the key count and before Normal is selected.
    virtual void PreShowMode() {}
    // The mode's checks before the frame's; true when they refused (and showed why).
    virtual bool PreStart() { return false; }
    // The key notice: the game-wide banner by default.
    virtual void NoKey();
    // A difficulty the team level does not reach.
    virtual void DifficultyRefused(int /*id*/) {}
    virtual void DifficultyChanged() {}
    virtual void ShowInfoMode() {}
    // The team was empty: hero 0 joins through the picker.
    void FillTeam();
    bool GoLoading();

    // Anchor of opened screens and notices: pointParent, else the lobby itself.
    engine::GameObject* Anchor() const;
    // The game-wide notice: kind 0 banner, 1 dialog (OK only), with a text key.
    void ShowTextNotice(const std::string& key, int kind);
    // A numbered notice as a dialog (banner false) or banner.
    void ShowNumberedNotice(int number, bool banner);
    void SlideFrames(bool in, std::function<void()> done);

private:
    void Bind();
    side_lobby::Lobby lobby_;
    engine::Ref<NotificeController> notice_;
    std::string lastNotice_;
    ravude::ui::FrameSlides slides_;  // the top, left and right frames
    bool slidesMade_ = false;
    bool bound_ = false;
};
