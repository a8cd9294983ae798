/*
 * Draws one skill of one hero from the skill levels in HeroInfo, the hero level in the profile and
 * localized texts whose keys are built from the hero's key word and the skill number. SetInfoSkill
 * does the whole redraw in one pass, and FormatValues turns the raw value lines into coloured text
 * for it. Skill level 0 means not learnt and hero level 0 not owned; both change colours and
 * labels.
 */
#include "meta/ravudeui/InfoSkillHeroController.h"

#include <cctype>
#include <vector>

#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/HeroLevel.h"
#include "ui/kit/ScreenParts.h"

namespace {

constexpr const char* kDim = "<color=#A78470>";
constexpr const char* kDark = "<color=#653C24>";
constexpr int kMaxSkillLevel = 10;

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The loop runs one position past the end so that the last part is pushed too. Empty parts are
    // kept: "5/6/" gives "5", "6" and "", and an empty string gives one empty part.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string Upper(std::string s) {
    // The cast to unsigned char is required, since toupper is undefined for negative char values
    // such as UTF-8 bytes on platforms where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string InfoSkillHeroController::FormatValues(const std::string& text, int skillLevel) {
    std::string out;
    for (std::string line : Split(text, '\n')) {
        // Texts with Windows line ends would otherwise carry the carriage return into the last
        // value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::vector<std::string> values = Split(line.substr(colon + 1), '/');
        out += Upper(line.substr(0, colon)) + ": ";
        for (size_t j = 0; j < values.size(); ++j) {
            const char* colour = kDim;
            // Level n picks value n - 1: for "damage:10/20/30" at level 2, j = 1 makes 20 dark and
            // leaves 10 and 30 dim. At level 0 the first test fails, so all stay dim.
            if (skillLevel >= 1 && (static_cast<int>(j) == skillLevel - 1 || values.size() == 1))
                colour = kDark;
            out += colour + values[j] + "</color>";
            if (j + 1 < values.size()) out += "/ ";
        }
        out += "\n\n";
    }
    return out;
}

void InfoSkillHeroController::SetInfoSkill(int idHr, int idSkill, const HeroInfo& _Info) {
    // Both ids index arrays below, so a bad one leaves the panel as it was.
    if (idHr < 0 || static_cast<size_t>(idHr) >= GameManager::nameHeroI2.size() || idSkill < 0 ||
        static_cast<size_t>(idSkill) >= _Info.lvlSk.size())
        return;
    const int c = _Info.lvlSk[static_cast<size_t>(idSkill)];
    const std::string word = GameManager::nameHeroI2[static_cast<size_t>(idHr)];
    // Text keys count skills from 1, while idSkill counts from 0.
    const std::string k = std::to_string(idSkill + 1);
    engine::Image* icon = this->icon.Get();
    // Icons are numbered six to a hero: hero 2, skill 3 uses icon 15.
    if (icon) icon->SetSprite("IconSkill/" + std::to_string(idHr * 6 + idSkill));
    ravude::ui::SetText(textName.Get(), ravude::ui::Localized("HeroSkill/" + word + "_skillName_" + k) + " " +
                                            ravude::ui::Localized("UIText/txt_AUI_Level") +
                                            std::to_string(c));
    ravude::ui::SetKey(textDes.Get(), "HeroSkill/" + word + "_skillDes_" + k);

    engine::Text* required = textRequired.Get();
    engine::GameObject* upgrade = btnUpgrade.Get();
    const size_t hero = static_cast<size_t>(idHr);
    // A hero beyond the end of the level list counts as level 0, hence not owned.
    const int level = hero < GameManager::Get().levelHero.size() ? GameManager::Get().levelHero[hero] : 0;
    if (c < kMaxSkillLevel) {
        ravude::ui::SetActive(upgrade, true);
        // c is the current level, so r is the hero level needed for the step to c + 1. The text
        // turns red while the hero is below it.
        const int r = hero_level::RequiredLevel(idSkill, c);
        ravude::ui::SetText(required, std::string(level < r ? "<color=red>" : "<color=#653C24>") +
                                          ravude::ui::Localized("UIText/txt_Required") + ": " +
                                          ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(r) +
                                          "</color>");
    } else {
        ravude::ui::SetActive(upgrade, false);
        ravude::ui::SetKey(required, "UIText/txt_AUI_Max");
    }
    ravude::ui::SetText(textValues.Get(),
                        FormatValues(ravude::ui::Localized("HeroSkill/" + word + "_skillInfo_" + k), c));

    const bool owned = level >= 1;
    ravude::ui::SetGrey(icon, !owned || c < 1);
    if (owned && upgrade)
        ravude::ui::SetKey(textUpgrade.Get(),
                           c < 1 ? "UIText/txt_Button_Learn" : "UIText/txt_Button_Upgrade");
}

void InfoSkillHeroController::Fields(engine::FieldVisitor& f) {
    f("icon", icon);
    f("textName", textName);
    f("textDes", textDes);
    f("textRequired", textRequired);
    f("textValues", textValues);
    f("textUpgrade", textUpgrade);
    f("btnUpgrade", btnUpgrade);
}

ENGINE_COMPONENT(InfoSkillHeroController);
