#pragma once
// TutorialMainController: the guide screen the main menu's Guide button opens. Ten tabs each show a subset
// of twenty guide entries; an entry's go-to button opens the feature it explains through the main menu and
// closes the guide. The board slides in from below when the screen is made and out again on close.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

// What the guide asks of the menu that opened it: open the screen of a guide entry (0 to 19).
class IGuideOwner {
public:
    virtual ~IGuideOwner() = default;
    virtual void GoToFromGuide(int entry) = 0;
};

class TutorialMainController : public ravude::ui::Screen {
public:
    static constexpr int kTabs = 10;
    static constexpr int kEntries = 20;
    static constexpr float kShownY = -60, kHiddenY = 1250;
    static constexpr float kSlideIn = 0.5f, kSlideOut = 0.25f;

    TutorialMainController()
        : Screen({.kind = ravude::ui::ScreenMotion::SlideY,
                  .openSeconds = kSlideIn,
                  .openEase = engine::Ease::OutSine,
                  .closeSeconds = kSlideOut,
                  .shownY = kShownY,
                  .hiddenY = kHiddenY}) {}

    ravude::ui::Owner<IGuideOwner> _main;
    engine::Ref<engine::GameObject> Board;
    std::vector<engine::Ref<engine::Image>> btnGuide;
    std::vector<engine::Ref<engine::GameObject>> allGuide;
    std::vector<std::vector<int>> guideGoToAll = DefaultTabs();
    std::vector<std::string> _spriteBtn;  // 0: the selected tab, 1: the other tabs
    int firstTab = 0;

    // The entries each tab shows, by tab.
    static std::vector<std::vector<int>> DefaultTabs();

    void Fields(engine::FieldVisitor& f) override;

    void OnclickbtnGuide(int idGuide);
    void OnclickGoTo(int idGo);
    void OnclickClose() { Close(); }
    void DestroyObject() { CloseAtOnce(); }

    int SelectedTab() const { return selected_; }

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override { OnclickbtnGuide(firstTab); }

private:
    int selected_ = -1;
};
