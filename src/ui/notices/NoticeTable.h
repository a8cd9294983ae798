#pragma once
// The numbered notices: each number a screen gives a notice names one text key and one button layout.
#include <optional>
#include <string_view>

namespace ravude::ui {

// Which of the notice's two button groups a number leaves showing.
enum class NoticeButtons {
    Unchanged,  // both groups stay as the template has them
    OkOnly,     // the Yes/No group is hidden
    YesNoOnly,  // the OK group is hidden
};

struct NoticeEntry {
    std::string_view textKey;
    NoticeButtons buttons;
};

// The highest notice number the table holds; numbers run from 0.
inline constexpr int kLastNoticeNumber = 36;

// The entry for a notice number, or none for a number outside the table (a ready text, -1, keeps
// the text and buttons its opener set).
std::optional<NoticeEntry> noticeEntry(int number);

// The button layout a free-text opener asks for: non-zero shows Yes and No, zero shows OK.
NoticeButtons noticeButtonsForType(int buttonType);

}  // namespace ravude::ui
