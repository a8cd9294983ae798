/*
 * Drives notices through their static openers in a fresh TestWorld and checks what then shows:
 * text, button groups, lifetime and replacement. Apart from the profile's notification, a test
 * hands the opener a Ref slot and reaches the notice through it; a slot that reads false is how
 * the test sees that the notice is gone. Frames or seconds run between a call and its checks, so
 * that start-up, animation and removal get their turn. Dialogs wait for a button or Escape, while
 * banners leave on their own.
 */
#include "ui/notices/NotificeController.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

// A null or destroyed group counts as not showing. activeInHierarchy also turns false when a
// parent is switched off, which activeSelf would not tell.
bool Showing(const engine::Ref<engine::GameObject>& group) {
    return group && group->activeInHierarchy();
}

// Counts the confirmations that reach it. It is a Behaviour so that it can sit on a GameObject,
// which is all that the notice is given as its target.
class SellScreen : public engine::Behaviour, public INoticeConfirm {
public:
    int confirmed = 0;
    void OnclickOk() override { ++confirmed; }
};

TEST(NotificeController, NumberedDialogShowsItsTextAndButtonLayout) {
    struct Case {
        int number;
        const char* key;  // empty: the opener's text stays
        bool ok, yesNo;
    };
    const Case cases[] = {
        {0, "UIText/txt_dialog_noti_hard", true, false},
        {32, "UIText/txt_dialog_noti_normalDeadCity", true, false},
        {12, "UIText/txt_dialog_noti_SellClothes", false, true},
        {34, "UIText/txt_dialog_title_confirmQuickSell", false, true},
        // A number that leaves the buttons to an opener who chose none: OK alone, never OK over Yes and No.
        {18, "UIText/txt_dialog_noti_RavudenotEnoughEnergy", true, false},
        {-1, "", true, false},
        {37, "", true, false},
    };
    for (const Case& c : cases) {
        // A new world for each row, so a dialog left open by one number cannot be seen by the
        // next. The slot is declared after the world and so goes away before it.
        TestWorld world;
        engine::Ref<NotificeController> slot;
        NotificeController* notice =
            NotificeController::Open(slot, nullptr, c.number, NotificeController::Kind::Dialog);
        ASSERT_NE(notice, nullptr);
        // Set before the first frame. A number with a text of its own, such as 12, still ends up
        // with its key; -1 and 37 have none, so this text must survive.
        notice->SetTextNotifice("from the opener");
        world.Frame();
        EXPECT_EQ(notice->textNotifice->key(), c.key) << c.number;
        if (c.key[0] == 0) {
            EXPECT_EQ(notice->textNotifice->text(), "from the opener");
        }
        EXPECT_EQ(Showing(notice->typeOK), c.ok) << c.number;
        EXPECT_EQ(Showing(notice->typeNOYES), c.yesNo) << c.number;
    }
}

TEST(NotificeController, BannerShowsTheNumberedTextThenLeavesByItself) {
    TestWorld world;
    engine::Ref<NotificeController> slot;
    NotificeController::Open(slot, nullptr, 21, NotificeController::Kind::Banner);
    world.Frame();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->textNotifice->key(), "UIText/txt_dialog_noti_errorProblem");
    // At 60 frames a second the frame above and these 1.7 s make about 1.72 s, just short of the
    // 1.8 s; the next 0.2 s reach about 1.92 s, so neither check sits on the edge.
    world.Seconds(1.7f);
    EXPECT_TRUE(slot) << "still sliding out";
    world.Seconds(0.2f);
    EXPECT_FALSE(slot) << "gone 1.8 s after it appeared";
}

TEST(NotificeController, OpeningAgainReplacesTheSlotsNotice) {
    TestWorld world;
    engine::Ref<NotificeController> slot;
    NotificeController* first = NotificeController::Open(slot, nullptr, 4, NotificeController::Kind::Dialog);
    // The slot is about to point at the second notice, so a Ref of its own is needed to see the
    // first one go; the raw pointer could not tell.
    engine::Ref<NotificeController> firstRef(first);
    NotificeController::Open(slot, nullptr, 5, NotificeController::Kind::Dialog);
    world.Frame();
    EXPECT_FALSE(firstRef);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->typeNotifice, 5);
}

TEST(NotificeController, ButtonsCloseTheDialog) {
    TestWorld world;
    engine::Ref<NotificeController> slot;

    NotificeController::Open(slot, nullptr, 0, NotificeController::Kind::Dialog);
    world.Frame();
    // The OK button closes with an animation, so the dialog is still there after 0.4 s and gone by
    // 0.6 s. No, further down, has to be finished after a single frame.
    slot->OnclickOK();
    world.Seconds(0.4f);
    EXPECT_TRUE(slot) << "OK scales the board away first";
    world.Seconds(0.2f);
    EXPECT_FALSE(slot);

    NotificeController::Open(slot, nullptr, 11, NotificeController::Kind::Dialog);
    world.Frame();
    slot->OnclickNo();
    world.Frame();
    EXPECT_FALSE(slot);
}

TEST(NotificeController, YesConfirmsOnlyThroughAScreenThatTakesIt) {
    TestWorld world;
    engine::GameObject* screen = world.Create("Inventory");
    auto* sell = screen->AddComponent<SellScreen>();
    engine::GameObject* plain = world.Create("Plain");

    // One target with a confirm interface, one object without it, and no target at all. The dialog
    // has to close for each of them.
    engine::GameObject* targets[] = {screen, plain, nullptr};
    for (engine::GameObject* target : targets) {
        engine::Ref<NotificeController> slot;
        NotificeController::Open(slot, nullptr, 12, NotificeController::Kind::Dialog);
        // Yes confirms through this object, so it has to be set before the click.
        slot->_Object = target;
        world.Frame();
        slot->OnclickYes();
        world.Frame();
        EXPECT_FALSE(slot);
    }
    // Checked after the loop: the three clicks add 1, 0 and 0.
    EXPECT_EQ(sell->confirmed, 1);
}

TEST(NotificeController, FreeTextFollowsTheButtonTypeOnDialogsOnly) {
    TestWorld world;
    engine::Ref<NotificeController> slot;
    // The last two arguments choose the look: 1, 1 is a dialog with Yes and No, 1, 0 a dialog with
    // OK, and 0, 1 a toast, which the button type does not turn into a dialog.
    NotificeController::OpenText(slot, nullptr, "Saved", 1, 1);
    world.Frame();
    EXPECT_EQ(slot->textNotifice->text(), "Saved");
    EXPECT_FALSE(Showing(slot->typeOK));
    EXPECT_TRUE(Showing(slot->typeNOYES));

    NotificeController::OpenText(slot, nullptr, "Saved", 1, 0);
    world.Frame();
    EXPECT_TRUE(Showing(slot->typeOK));
    EXPECT_FALSE(Showing(slot->typeNOYES));

    NotificeController::OpenText(slot, nullptr, "Saved", 0, 1);
    world.Frame();
    EXPECT_EQ(slot->textNotifice->text(), "Saved");
    EXPECT_EQ(slot->gameObject()->name(), "NotificeToast");
}

}  // namespace

namespace {

TEST(NotificeController, EscapeClosesTheNewestDialogOnlyOneAPress) {
    TestWorld world;
    // Separate slots, because a second Open on the same slot would replace its notice instead of
    // stacking on it.
    engine::Ref<NotificeController> under, over, banner;
    NotificeController::Open(under, nullptr, 0, NotificeController::Kind::Dialog);
    NotificeController::Open(over, nullptr, 11, NotificeController::Kind::Dialog);
    NotificeController::Open(banner, nullptr, 21, NotificeController::Kind::Banner);
    world.Frame();

    world.engine().Module<engine::Input>().TapKey("escape");
    world.Frames(2);
    EXPECT_FALSE(over) << "Yes/No closes as No, at once";
    EXPECT_TRUE(under);
    EXPECT_TRUE(banner) << "a banner is not a dialog";

    // The dialog left is number 0, which has only OK, so it needs the time of the closing
    // animation where the Yes/No one was gone within two frames.
    world.engine().Module<engine::Input>().TapKey("escape");
    world.Seconds(0.6f);
    EXPECT_FALSE(under);
}

}  // namespace

namespace {

TEST(NotificeController, TheProfilesNotificationUsesTheBannerTemplate) {
    TestWorld world;
    engine::GameObject* parent = world.Create("Anchor");
    GameManager::ShowNotification("Saved!", parent);
    world.Frame();
    // ShowNotification is given no slot, so the notice has to be looked up by type.
    auto* banner = world.engine().FindObjectOfType<NotificeController>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsBanner());
    EXPECT_EQ(banner->textNotifice->text(), "Saved!") << "a ready text is kept";
    EXPECT_EQ(banner->gameObject()->transform()->parent(), parent->transform());
}

}  // namespace
