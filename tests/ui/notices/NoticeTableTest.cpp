/*
 * Checks the table that gives each notice number its text key and button layout, and the rule that
 * picks a layout for free text. Numbers from 0 to kLastNoticeNumber have an entry; others give an
 * empty result, which must be tested before it is dereferenced.
 */
#include "ui/notices/NoticeTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ravude::ui {
namespace {

TEST(NoticeTable, ButtonLayoutsFollowTheNumber) {
    struct Case {
        int number;
        NoticeButtons buttons;
    };
    const Case cases[] = {
        {0, NoticeButtons::OkOnly},     {1, NoticeButtons::OkOnly},     {2, NoticeButtons::OkOnly},
        {10, NoticeButtons::OkOnly},    {30, NoticeButtons::OkOnly},    {31, NoticeButtons::OkOnly},
        {32, NoticeButtons::OkOnly},    {11, NoticeButtons::YesNoOnly}, {12, NoticeButtons::YesNoOnly},
        {34, NoticeButtons::YesNoOnly}, {13, NoticeButtons::Unchanged}, {36, NoticeButtons::Unchanged},
    };
    for (const Case& c : cases) {
        const auto entry = noticeEntry(c.number);
        ASSERT_TRUE(entry) << c.number;
        EXPECT_EQ(entry->buttons, c.buttons) << c.number;
    }
}

TEST(NoticeTable, EveryNumberHasItsOwnKeyAndNumbersOutsideChangeNothing) {
    std::set<std::string> keys;
    for (int n = 0; n <= kLastNoticeNumber; ++n) {
        const auto entry = noticeEntry(n);
        ASSERT_TRUE(entry) << n;
        // The insert reports false when the key is already in the set, so a key used twice fails
        // at the second number that has it.
        EXPECT_TRUE(keys.insert(std::string(entry->textKey)).second) << n;
    }
    EXPECT_EQ(noticeEntry(21)->textKey, "UIText/txt_dialog_noti_errorProblem");
    for (int outside : {-1, -100, kLastNoticeNumber + 1}) {
        EXPECT_FALSE(noticeEntry(outside)) << outside;
    }
}

TEST(NoticeTable, FreeTextButtonTypeChoosesTheGroup) {
    EXPECT_EQ(noticeButtonsForType(0), NoticeButtons::OkOnly);
    EXPECT_EQ(noticeButtonsForType(1), NoticeButtons::YesNoOnly);
    // Any value but 0 is meant to give the yes and no pair, negative ones included.
    EXPECT_EQ(noticeButtonsForType(-3), NoticeButtons::YesNoOnly);
}

}  // namespace
}  // namespace ravude::ui
