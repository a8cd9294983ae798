/*
 * Draws one mission's current tier and handles the tap that claims it. The panel sets the record,
 * its table rows and the mission type first, then calls Fill, which writes the texts and icon and
 * leaves the bar, buttons and reward to SetBtnAndBonus. A claim changes the shared record through
 * the mission rules, after which the cell redraws itself from that record and informs the screen.
 */
#include "meta/missions/MissionController.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/missions/MissionRules.h"
#include "ui/kit/ScreenParts.h"

namespace {

// Indexed by a row's reward kind, so the order has to match the cases of PayKind in MissionRules.
constexpr std::array<const char*, 7> kRewardSprites = {
    "Currency/Gold",       "Currency/Gem",        "Currency/Soul",       "Material/condition0",
    "Material/condition1", "Currency/RaidTicket", "Currency/WheelTicket"};

// A localized text used as a format with one number; empty when the text is not a format of one
// argument.
std::string FormatOne(const std::string& key, int value) {
    const std::string text = ravude::ui::Localized(key);
    // The format string is localized data, checked only when it is used. A malformed placeholder
    // would otherwise throw out of Fill; here it leaves an empty description.
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        args.push_back(value);
        return fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        return {};
    }
}

}  // namespace

void MissionController::Fields(engine::FieldVisitor& f) {
    f("posCoin", posCoin);
    f("btnReceive", btnReceive);
    f("btnNotReceive", btnNotReceive);
    f("doneMark", doneMark);
    f("clipProgress", clipProgress);
    f("IconMission", IconMission);
    f("ImageBonus", ImageBonus);
    f("textNameMission", textNameMission);
    f("textDesMission", textDesMission);
    f("textBonus", textBonus);
    f("textProgress", textProgress);
}

void MissionController::Awake() {
    ravude::ui::OnTap(btnReceive, this, &MissionController::OnclickReceive);
}

void MissionController::Fill() {
    SetTexts();
    if (engine::Image* icon = IconMission.Get(); icon && !_ListDataMission.empty())
        icon->SetSprite("IconQuest/" + _ListDataMission.front().nameicon);
    SetBtnAndBonus();
}

void MissionController::SetTexts() {
    if (!_Mission) return;
    const int id = _Mission->idMission;
    if (typeMission == 1) {
        // Daily ids start at 1000 and their text keys at 1, so id 1000 reads key 1.
        ravude::ui::SetKey(textNameMission.Get(), "Mission/Name_DailyMission_" + std::to_string(id - 999));
        ravude::ui::SetKey(textDesMission.Get(), "Mission/Des_DailyMission_" + std::to_string(id - 999));
        return;
    }
    if (typeMission != 0) return;
    const int n = static_cast<int>(_ListDataMission.size());
    const int s = _Mission->starMission;
    if (id == 26 || id == 27) {
        // These two missions have a text for each tier, numbered from 1, while s counts the tiers
        // claimed. With three tiers, s of 0 shows text 1, s of 2 shows text 3, and s of 3 stays on
        // text 3.
        const int tier = s < n ? s + 1 : s;
        ravude::ui::SetKey(textNameMission.Get(), fmt::format("Mission/Name_MainMission_{}_{}", id, tier));
        ravude::ui::SetKey(textDesMission.Get(), fmt::format("Mission/Des_MainMission_{}_{}", id, tier));
        return;
    }
    ravude::ui::SetKey(textNameMission.Get(), "Mission/Name_MainMission_" + std::to_string(id));
    // Without rows there is no target to put in the description, and n - 1 would index before the
    // first row.
    if (n == 0) return;
    const int target = _ListDataMission[static_cast<size_t>(s < n ? s : n - 1)].maxprogress;
    ravude::ui::SetText(textDesMission.Get(),
                        FormatOne("Mission/Des_MainMission_" + std::to_string(id), target));
}

void MissionController::SetBtnAndBonus() {
    if (!_Mission) return;
    const missions::TierView v = missions::ViewOf(*_Mission, _ListDataMission);
    ravude::ui::SetBar(clipProgress.Get(), v.fill);
    ravude::ui::SetActive(doneMark.Get(), v.allClaimed);
    if (v.allClaimed) {
        ravude::ui::SetActive(btnReceive.Get(), false);
        ravude::ui::SetActive(btnNotReceive.Get(), false);
        ravude::ui::SetActive(textProgress.Get(), false);
        ravude::ui::SetActive(textBonus.Get(), false);
        ravude::ui::SetActive(ImageBonus.Get(), false);
        return;
    }
    ravude::ui::SetActive(btnReceive.Get(), v.reached);
    ravude::ui::SetActive(btnNotReceive.Get(), !v.reached);
    ravude::ui::SetText(textProgress.Get(), v.progressText);
    ravude::ui::SetText(textBonus.Get(), ravude::ui::Count(v.bonus));
    if (engine::Image* image = ImageBonus.Get(); image && v.kind >= 0 && v.kind < 7)
        image->SetSprite(kRewardSprites[static_cast<size_t>(v.kind)]);
}

void MissionController::OnclickReceive() {
    if (!_Mission) return;
    const missions::Claimed c =
        missions::Claim(GameManager::Get(), *_Mission, _ListDataMission, typeMission == 1);
    // A tap on a tier that is not reached ends here, with no sound and no redraw.
    if (!c.claimed) return;
    ravude::ui::PlayGroup("UISFX", "coinChange");
    // The claim has moved the record to its next tier, so texts, target and reward are read again.
    // The icon comes from the first row and does not depend on the tier.
    SetTexts();
    SetBtnAndBonus();
    engine::GameObject* from = posCoin ? posCoin.Get() : ImageBonus ? ImageBonus->gameObject() : gameObject();
    if (_systemMission) _systemMission->MissionClaimed(c.fly, from);
}

ENGINE_COMPONENT(MissionController);
