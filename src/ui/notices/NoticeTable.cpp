/*
 * Maps a notice number to its text key and button layout through a constant table indexed directly
 * by the number. Lookups outside the table give an empty optional, which callers treat as a notice
 * with its own text. The separate button-type conversion does not touch the table and never yields
 * Unchanged.
 */
#include "ui/notices/NoticeTable.h"

#include <array>

namespace ravude::ui {
namespace {

using B = NoticeButtons;

// Position is the number, so inserting or reordering a row renumbers every notice after it; new
// rows belong at the end, together with a higher kLastNoticeNumber. For example, 0 is the first
// row, 11 is the OpenBox question with Yes and No, and 36 is the last row. Too many rows do not
// compile, but too few leave trailing entries with an empty key and Unchanged. The strings are
// lookup keys, so their spelling must match the text data.
constexpr std::array<NoticeEntry, kLastNoticeNumber + 1> kNotices{{
    {"UIText/txt_dialog_noti_hard", B::OkOnly},
    {"UIText/txt_dialog_noti_hell", B::OkOnly},
    {"UIText/txt_dialog_nextVersion", B::OkOnly},
    {"UIText/txt_dialog_noti_weaponhero", B::Unchanged},
    {"UIText/txt_dialog_noti_level", B::Unchanged},
    {"UIText/txt_dialog_noti_maxUpgrade", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughGold", B::Unchanged},
    {"UIText/txt_dialog_noti_fullBagChest", B::Unchanged},
    {"UIText/txt_dialog_noti_fullEnergy", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughSoul", B::Unchanged},
    {"UIText/txt_dialog_noti_needUnlockMap", B::OkOnly},
    {"UIText/txt_dialog_noti_OpenBox", B::YesNoOnly},
    {"UIText/txt_dialog_noti_SellClothes", B::YesNoOnly},
    {"UIText/txt_dialog_noti_notEnoughGem", B::Unchanged},
    {"UIText/txt_dialog_noti_fullBag", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughPointSkill", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughMaterial", B::Unchanged},
    {"UIText/txt_dialog_noti_UpgradeNotSuccess", B::Unchanged},
    {"UIText/txt_dialog_noti_RavudenotEnoughEnergy", B::Unchanged},
    {"UIText/txt_dialog_noti_EasyNotHaveChallenge", B::Unchanged},
    {"UIText/txt_dialog_noti_UnlockRavude", B::Unchanged},
    {"UIText/txt_dialog_noti_errorProblem", B::Unchanged},
    {"UIText/txt_dialog_noti_notConnection", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughChaoCoin", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughChaoKey", B::Unchanged},
    {"UIText/txt_dialog_noti_notEnoughRefreshShop", B::Unchanged},
    {"UIText/txt_dialog_noti_doneRewardChaoGate", B::Unchanged},
    {"UIText/txt_dialog_noti_textError", B::Unchanged},
    {"UIText/txt_dialog_noti_textSpecial", B::Unchanged},
    {"UIText/txt_dialog_noti_nothingText", B::Unchanged},
    {"UIText/txt_dialog_noti_hardDeadCity", B::OkOnly},
    {"UIText/txt_dialog_noti_hellDeadCity", B::OkOnly},
    {"UIText/txt_dialog_noti_normalDeadCity", B::OkOnly},
    {"UIText/txt_dialog_enougnRefreshKeyArena", B::Unchanged},
    {"UIText/txt_dialog_title_confirmQuickSell", B::YesNoOnly},
    {"Notification/MaxLevelVorrin", B::Unchanged},
    {"Notification/Notifice_NotVorrin", B::Unchanged},
}};

}  // namespace

std::optional<NoticeEntry> noticeEntry(int number) {
    // The range is tested while the number is still signed: -1 cast to size_t would become a huge
    // index.
    if (number < 0 || number > kLastNoticeNumber) {
        return std::nullopt;
    }
    // The entry is returned by value, and its key views a string literal, so the caller may keep
    // it.
    return kNotices[static_cast<std::size_t>(number)];
}

NoticeButtons noticeButtonsForType(int buttonType) {
    return buttonType != 0 ? NoticeButtons::YesNoOnly : NoticeButtons::OkOnly;
}

}  // namespace ravude::ui
