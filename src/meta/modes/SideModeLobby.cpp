/*
 * Runs the course shared by the side-mode lobbies, from opening to the loading scene. PreShow
 * binds the buttons, draws the key count, lets the derived lobby prepare and then selects the
 * first difficulty. A start tap goes through PreStart and the shared start rules, whose answer
 * becomes a notice, a filled team or a scene load. Derived lobbies differ through the lobby value
 * given at construction and the hooks they override; keys, team and difficulty live in the
 * profile, not here.
 */
#include "meta/modes/SideModeLobby.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/PickHero.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

SideModeLobby::SideModeLobby(side_lobby::Lobby lobby) : lobby_(lobby) {}

void SideModeLobby::Fields(engine::FieldVisitor& f) {
    f("pointParent", pointParent);
    f("_pickHero", _pickHero);
    f("TextKey", TextKey);
    f("top", top);
    f("left", left);
    f("right", right);
    f("btnBack", btnBack);
    f("btnStart", btnStart);
    f("btnModify", btnModify);
    f("btnInfo", btnInfo);
    f("btnNormalHardHell", btnNormalHardHell);
    f("markNormalHardHell", markNormalHardHell);
}

void SideModeLobby::SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) {
    _main = menu;
    pointParent = popupPoint;
}

// Runs its body once per lobby object: PreShow calls it at each showing, and a second set of
// listeners would make one tap act twice.
void SideModeLobby::Bind() {
    if (bound_) return;
    bound_ = true;
    ravude::ui::OnTap(btnBack, this, &SideModeLobby::OnclickBack);
    ravude::ui::OnTap(btnStart, this, &SideModeLobby::OnclickStart);
    ravude::ui::OnTap(btnModify, this, &SideModeLobby::OnclickModify);
    ravude::ui::OnTap(btnInfo, this, &SideModeLobby::OnclickInfo);
    for (size_t i = 0; i < btnNormalHardHell.size(); ++i)
        if (engine::Button* b = btnNormalHardHell[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnNormalHardHell(static_cast<int>(i)); });
}

void SideModeLobby::PreShow() {
    Bind();
    ravude::ui::PlayGroup("UISFX", "openDialog");
    SetText();
    // Must come before the difficulty choice below, which triggers DifficultyChanged: the dead
    // city draws its preview there and needs its weekday by then.
    PreShowMode();
    // A lobby with difficulty buttons starts again at Normal, overwriting the difficulty stored in
    // the profile. A lobby without them leaves that value alone.
    if (!btnNormalHardHell.empty()) OnclickBtnNormalHardHell(0);
}

void SideModeLobby::OnClosed() {
    if (_main) _main->RefreshDots();
}

void SideModeLobby::SetText() {
    GameManager& p = GameManager::Get();
    // The tower has no key, so its text is left as it stands.
    if (const int* key = side_lobby::KeyOf(p, lobby_))
        ravude::ui::SetText(TextKey.Get(), std::to_string(*key));
}

engine::GameObject* SideModeLobby::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

// ------------------------------------------------------------------ slides

void SideModeLobby::SlideFrames(bool in, std::function<void()> done) {
    using ravude::ui::FrameSlides;
    // The frames are registered at the first slide only; later openings and closings reuse them.
    if (!slidesMade_) {
        slidesMade_ = true;
        slides_.Add(top.Get(), FrameSlides::kAboveTop);
        slides_.Add(left.Get(), FrameSlides::kOffLeft);
        slides_.Add(right.Get(), FrameSlides::kOffRight);
    }
    // An entry first puts the frames at their outside places, so it has a distance to cover; an
    // exit starts from where they stand.
    if (in) slides_.PutAway();
    slides_.Slide(in ? FrameSlides::In : FrameSlides::Away, in ? FrameSlides::kEntry : FrameSlides::kExit,
                  std::move(done));
}

void SideModeLobby::OpenMotion(std::function<void()> shown) {
    SlideFrames(true, std::move(shown));
}

void SideModeLobby::CloseMotion(std::function<void()> closed) {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    SlideFrames(false, std::move(closed));
}

// ------------------------------------------------------------------ team

void SideModeLobby::OnclickModify() {
    ravude::ui::OpenTeamModify(Anchor(), this);
}

// Both the power and the hero boxes depend on the team, so they are refreshed together after it
// changes.
void SideModeLobby::SetAgainPower() {
    if (PickHero* picker = _pickHero.Get()) {
        picker->SetPowerTeam();
        picker->SetBoxHeroAgain();
    }
}

void SideModeLobby::SetSkeletonAgain() {
    if (PickHero* picker = _pickHero.Get()) picker->SetSkeletonStart();
}

int SideModeLobby::checkNumberHeroBattle() const {
    return side_lobby::TeamCount(GameManager::Get());
}

// With a picker the hero goes in through it, so the display follows. Without one the first team
// entry is written directly, and a team list of size zero stays as it is. Nothing restarts from
// here: the player has to tap start again.
void SideModeLobby::FillTeam() {
    if (PickHero* picker = _pickHero.Get()) {
        picker->OnclickHero(0);
        return;
    }
    std::vector<int>& team = GameManager::Get().ravudeBattle;
    if (!team.empty()) team[0] = 0;
}

// ------------------------------------------------------------------ difficulty and start

void SideModeLobby::OnclickBtnNormalHardHell(int id) {
    // A refusal returns before any button is touched, so the marked button still matches the
    // difficulty in the profile.
    if (!side_lobby::ChooseDifficulty(GameManager::Get(), lobby_, id)) {
        DifficultyRefused(id);
        return;
    }
    // Called after the profile is written, so an override reads the new difficulty.
    DifficultyChanged();
    for (size_t i = 0; i < btnNormalHardHell.size(); ++i) {
        const bool chosen = static_cast<int>(i) == id;
        // The chosen button stops taking taps until another difficulty is chosen.
        if (engine::Button* b = btnNormalHardHell[i].Get()) b->SetInteractable(!chosen);
        ravude::ui::SetActive(ravude::ui::At(markNormalHardHell, i), chosen);
    }
}

void SideModeLobby::OnclickStart() {
    // Both tests stand before Start because Start spends the key: a tap during the closing slide,
    // or one that PreStart handles by returning true, must cost nothing.
    if (closing() || PreStart()) return;
    switch (side_lobby::Start(GameManager::Get(), lobby_)) {
        case side_lobby::StartStep::NoKey:
            NoKey();
            return;
        case side_lobby::StartStep::FillTeam:
            FillTeam();
            return;
        case side_lobby::StartStep::Go:
            // The key is already spent here, so the count is redrawn before the scene is asked
            // for.
            SetText();
            GoLoading();
            return;
    }
}

bool SideModeLobby::GoLoading() {
    if (gameObject()->engine().scenes().LoadScene("Loading")) return true;
    engine::Log::Error("side-mode lobby: the scene \"Loading\" did not load");
    return false;
}

void SideModeLobby::NoKey() {
    ShowTextNotice(kNoKeyText, 0);
}

// ------------------------------------------------------------------ notices

void SideModeLobby::ShowTextNotice(const std::string& key, int kind) {
    // Keeps the text key, not the localized words, so the value is the same in every language.
    lastNotice_ = key;
    NotificeController::OpenText(notice_, Anchor(), ravude::ui::Localized(key), kind, 0);
}

void SideModeLobby::ShowNumberedNotice(int number, bool banner) {
    // Numbered notices share the same record as digits, for example "30" for the dead city's Hard
    // refusal.
    lastNotice_ = std::to_string(number);
    NotificeController::Open(notice_, Anchor(), number,
                             banner ? NotificeController::Kind::Banner : NotificeController::Kind::Dialog);
}
