/*
 * Fills one row of the arena lists from a back-end record and holds the medal and flag drawing
 * that other arena screens can call. Two entry points feed the row, SetBoardArena for ranked rows
 * and SetBoardHistory for past battles, and both go through the same private setters for name,
 * level, power and team. Pictures are chosen by building a name from a number or code, such as
 * "ImageAvatar/ava" plus the id. The setters keep no state of their own beyond stt, so a row can
 * be filled again with another record.
 */
#include "online/arena/BoardHistory.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/profile/ProfileRules.h"
#include "ui/kit/ScreenParts.h"

namespace {

using ravude::ui::SetActive;
using ravude::ui::SetText;

// The native size is taken from the picture just set, so the two calls keep this order. A widget
// that is not there is skipped.
void Sprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    image->SetSprite(name);
    image->SetNativeSize();
}

}  // namespace

void DrawMedal(const MedalWidgets& w, int stars, bool counter) {
    // Without the counter the count is held between 0 and one below kCounterFrom, so 130 stars
    // draw as 104 and MedalOf has no reason to answer with a counter.
    const ProfileRules::Medal medal =
        ProfileRules::MedalOf(counter ? stars : std::min(std::max(stars, 0), ProfileRules::kCounterFrom - 1));
    Sprite(w.medal, "ImageMedal/" + std::to_string(medal.medal));
    // The counter and the star row exclude each other, and both are switched on each call so a
    // refilled row does not keep the other look.
    SetActive(w.counter, medal.counter);
    SetActive(w.starRow, !medal.counter);
    if (medal.counter) {
        SetText(w.counterText, std::to_string(medal.counterValue));
        return;
    }
    // Bounded by both lists, so a widget set with fewer stars than the medal has, or more, is not
    // overrun.
    for (size_t j = 0; j < w.stars.size() && j < std::size(medal.stars); ++j)
        Sprite(w.stars[j], "StarRank/" + std::to_string(medal.stars[j]));
}

std::string FlagPicture(const std::string& country) {
    std::string code = ArenaProtocol::FlagCode(country);
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital and leaves a capital
    // alone: a code "vn" looks up "Flags/VN". This works for letters only.
    for (char& c : code) c = static_cast<char>(c & ~0x20);
    const std::string name = "Flags/" + code;
    if (!code.empty() && engine::PictureBook::Get().Has(name)) return name;
    return "Flags/Unknown";
}

void BoardHistory::SetName(const std::string& name) {
    if (engine::Text* t = textName.Get()) {
        // Another player's name is shown as it is typed, never as markup.
        t->SetRichText(false);
        t->SetText(name);
    }
}

void BoardHistory::SetLevelAndPower(int level, int power) {
    SetText(textLevel.Get(), ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(level));
    SetText(textBattleForce.Get(), ravude::ui::Count(power));
}

// Text that cannot be read falls back to a default BoardTeam, so all three slots are still redrawn
// rather than left showing the previous team.
void BoardHistory::SetTeam(const std::string& teamInfo) {
    const ArenaProtocol::BoardTeam team =
        ArenaProtocol::ReadBoardTeam(teamInfo).value_or(ArenaProtocol::BoardTeam{});
    for (size_t i = 0; i < 3; ++i) {
        const int id = team.ids[i];
        SetActive(ravude::ui::At(bgHero, i), id != -1);
        if (id == -1) continue;
        // Quality counts from 0, so quality 2 lights stars 0, 1 and 2. Slot 1 owns the widgets 5
        // to 9 of the flat starHr list.
        for (size_t k = 0; k < 5; ++k)
            SetActive(ravude::ui::At(starHr, i * 5 + k), static_cast<int>(k) <= team.quality[i]);
        Sprite(ravude::ui::At(iconHero, i), "IconHero/iconHero-" + std::to_string(id));
    }
}

void BoardHistory::SetBoardArena(const DataUserArena& data, int index) {
    stt = index;
    SetName(data.userName);
    SetLevelAndPower(data.levelTeam, data.power);
    // stt counts from 0 and the label from 1, so index 0 shows "1".
    SetText(textStt.Get(), std::to_string(stt + 1));
    SetTeam(data.teamInfo);
    SetMedal(data.star);
    SetAvatar(ArenaProtocol::AvatarOf(data.avatar));
    SetFlag(data.country);
}

void BoardHistory::SetBoardHistory(const ArenaProtocol::InfoHistoryArena& entry) {
    SetName(entry.name);
    SetLevelAndPower(entry.levelTeam, entry.power);
    if (engine::Text* t = WinLose.Get()) {
        // Any value but 0 counts as a win; it selects the localized title and its green or red
        // colour together.
        const bool won = entry.victory != 0;
        t->SetKey(won ? "UIText/txt_AUI_titleWin" : "UIText/txt_AUI_titleLose");
        t->SetColor(won ? engine::Color(0.1f, 1, 0, 1) : engine::Color(1, 0.22f, 0.22f, 1));
    }
    SetTeam(entry.teamInfo);
    SetMedal(entry.star);
    SetIconBattle(entry.isAttack);
    SetAvatar(ArenaProtocol::AvatarOf(entry.avatar));
    SetFlag(entry.country);
}

void BoardHistory::SetMedal(int star) {
    // The braces follow the member order of MedalWidgets: medal, stars, star row, counter, counter
    // text. Reordering that struct would swap the two GameObjects here without a compile error.
    MedalWidgets w{MedalArena.Get(), {}, starRank.Get(), starThua.Get(), textStarThua.Get()};
    for (const auto& s : ImageStar) w.stars.push_back(s.Get());
    DrawMedal(w, star);
}

void BoardHistory::SetAvatar(int id) {
    Sprite(avatar.Get(), "ImageAvatar/ava" + std::to_string(id));
}

void BoardHistory::SetFlag(const std::string& countryCode) {
    // Unlike the other pictures the flag is not set to its native size, so it keeps the size the
    // widget already has.
    if (engine::Image* flag = Flag.Get()) flag->SetSprite(FlagPicture(countryCode));
}

void BoardHistory::SetIconBattle(int id) {
    // The id is an index into spriteIconBattle, 0 for defence and 1 for attack; one outside the
    // list leaves the icon as it was.
    if (id >= 0 && static_cast<size_t>(id) < spriteIconBattle.size())
        Sprite(iconBattle.Get(), spriteIconBattle[static_cast<size_t>(id)]);
}

void BoardHistory::ChangeColor(int id) {
    // Only 0 picks the first background, every other id the second.
    if (engine::Image* bg = imgBg.Get(); bg && spriteBg.size() >= 2) bg->SetSprite(spriteBg[id == 0 ? 0 : 1]);
}

void BoardHistory::Fields(engine::FieldVisitor& f) {
    f("stt", stt);
    f("bgHero", bgHero);
    f("starHr", starHr);
    f("iconHero", iconHero);
    f("imgBg", imgBg);
    f("avatar", avatar);
    f("Flag", Flag);
    f("MedalArena", MedalArena);
    f("iconBattle", iconBattle);
    f("ImageStar", ImageStar);
    f("starRank", starRank);
    f("starThua", starThua);
    f("textName", textName);
    f("textLevel", textLevel);
    f("textBattleForce", textBattleForce);
    f("WinLose", WinLose);
    f("textStt", textStt);
    f("textStarThua", textStarThua);
    f("spriteBg", spriteBg);
    f("spriteIconBattle", spriteIconBattle);
}

ENGINE_COMPONENT(BoardHistory);
