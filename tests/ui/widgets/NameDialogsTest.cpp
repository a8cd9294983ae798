// The name dialogs on their templates: the rename dialog of the profile screen (free the first time, then
// 500 gems after a confirmation, asked for before the name is checked) and the name entry, which hands a
// taken name to the screen that asked for it.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/widgets/EnterNameChaoGate.h"
#include "ui/widgets/EnterNameInfo.h"

namespace {

// Plays both owner roles and keeps the last name handed over through each, so an empty string
// means that no name arrived.
class NameProbe : public engine::Behaviour, public IRenameOwner, public INameOwner {
public:
    std::string renamed, accepted;
    void ChangeName(const std::string& name) override { renamed = name; }
    void AcceptName(const std::string& name) override { accepted = name; }
};

struct Dialogs {
    // Must stay above probe: members are initialised in declaration order, and probe is created in
    // this world.
    TestWorld world;
    NameProbe* probe = world.Create("Profile")->AddComponent<NameProbe>();

    // The name and gems go into the profile before the dialog opens, and an empty name makes it a
    // first naming. A failed opening returns null, which the callers assert on.
    EnterNameInfo* Rename(const std::string& name, int gems) {
        GameManager::Get().userName = name;
        GameManager::Get().totalGem = gems;
        EnterNameInfo* d = ravude::ui::Screen::OpenOn<EnterNameInfo>(probe->gameObject());
        if (d) d->_InfoChar = probe;
        world.Frames(30);
        return d;
    }
};

TEST(NameDialogs, TheFirstNameIsFreeAndARenameCostsFiveHundredGemsAfterTheYes) {
    struct Case {
        const char* name;
        std::string before;  // the profile's name when the dialog opens
        int gems;
        std::string typed;
        bool priceShown, confirmation;
        std::string refusal;
        // Compared only for rows that end in a refusal.
        std::string fieldAfter;
    };
    const std::string gems = "UIText/txt_dialog_noti_notEnoughGem";
    // Two refusals show the order of the checks: with 499 gems "B." is refused for the gems and
    // stays in the field, while with 900 gems "Beta.Gamma" fails the name check and the field is
    // cleared. For a first name, three letters are too short and five are enough.
    const Case cases[] = {
        {"first naming", "", 0, "Alpha", false, false, "", ""},
        {"first naming, too short", "", 0, "Alp", false, false, "UIText/txt_dialog_noti_textError", ""},
        {"rename with 499 gems: refused before the name check", "Alpha", 499, "B.", true, false, gems, "B."},
        {"rename with 500 gems asks first", "Alpha", 500, "Beta Gamma", true, true, "", "Beta Gamma"},
        {"a full stop between two words", "Alpha", 900, "Beta.Gamma", true, false,
         "UIText/txt_dialog_noti_textSpecial", ""},
        {"nothing typed", "Alpha", 900, "", true, false, "UIText/txt_dialog_noti_nothingText", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs d;
        EnterNameInfo* rename = d.Rename(c.before, c.gems);
        ASSERT_NE(rename, nullptr);
        EXPECT_EQ(rename->GemPrice->activeSelf(), c.priceShown);
        rename->textName->SetText(c.typed);
        rename->OnclickAccept();
        EXPECT_EQ(rename->LastRefusal(), c.refusal);
        EXPECT_EQ(rename->Notifice->activeSelf(), c.confirmation);
        EXPECT_EQ(GameManager::Get().totalGem, c.gems) << "nothing is spent before the Yes";
        if (!c.refusal.empty()) {
            EXPECT_EQ(rename->textName->text(), c.fieldAfter);
            EXPECT_EQ(d.probe->renamed, "");
        }
        // Only a free naming reaches the owner straight from Accept. The row with 500 gems takes
        // neither branch, as its name waits for the Yes.
        if (c.before.empty() && c.refusal.empty()) {
            EXPECT_EQ(d.probe->renamed, c.typed);
        }
    }
}

TEST(NameDialogs, TheYesPaysAndRenamesTheNoSpendsNothing) {
    Dialogs d;
    EnterNameInfo* rename = d.Rename("Alpha", 500);
    ASSERT_NE(rename, nullptr);
    // The counter may already hold earlier spending, so the difference is compared.
    const int spent = GameManager::Get().progressSpendGemEvent;
    rename->textName->SetText("Omega");
    rename->OnclickAccept();
    // The No closes the confirmation but not the dialog, and the typed name stays, so the next
    // Accept needs no new text.
    rename->OnclickNoSure();
    EXPECT_FALSE(rename->Notifice->activeSelf());
    EXPECT_EQ(GameManager::Get().totalGem, 500);
    rename->OnclickAccept();
    rename->OnclickOKSUre();
    EXPECT_EQ(GameManager::Get().totalGem, 0);
    EXPECT_EQ(GameManager::Get().progressSpendGemEvent, spent + 500);
    EXPECT_EQ(d.probe->renamed, "Omega");
    rename->OnclickOKSUre();  // a second Yes while it closes pays nothing
    EXPECT_EQ(GameManager::Get().totalGem, 0);
}

TEST(NameDialogs, TheNameEntryHandsATakenNameToTheScreenThatAsked) {
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "from the profile screen" : "from a screen that only needs the name");
        Dialogs d;
        // Emptied so that a refused name which still reached the profile would be noticed.
        GameManager::Get().userName = "";
        EnterNameChaoGate* entry = ravude::ui::Screen::OpenOn<EnterNameChaoGate>(d.probe->gameObject());
        ASSERT_NE(entry, nullptr);
        // Without an owner the entry must still store the name and close; only the handover is
        // left out.
        if (owned) entry->_InfoChar = d.probe;
        d.world.Frames(20);
        entry->texhMeshName->SetText("Zeta/..");
        entry->OnclickAccept();
        EXPECT_EQ(entry->LastRefusal(), "UIText/txt_dialog_noti_textSpecial");
        EXPECT_EQ(GameManager::Get().userName, "");
        // The refusal leaves the entry open, so the same field takes the second name.
        entry->texhMeshName->SetText("Zeta Prime");
        entry->OnclickAccept();
        EXPECT_EQ(GameManager::Get().userName, "Zeta Prime");
        EXPECT_EQ(d.probe->accepted, owned ? "Zeta Prime" : "");
        // Turns false once the dialog is destroyed, when the raw entry pointer can no longer be
        // used.
        engine::Ref<EnterNameChaoGate> open = entry;
        d.world.Frames(30);
        EXPECT_FALSE(open) << "closed once the name was taken";
    }
}

}  // namespace
