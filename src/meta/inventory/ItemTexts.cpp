/*
 * Turns item records and the GameManager tables into display strings, without writing to either.
 * Most functions share one number, the stat icon index: sub stat ids, item types and set steps are
 * first mapped to it through small tables, then to a word and a localized label. An index without
 * a meaning gives an empty text, -1 or 0 instead of a read past a table. The functions keep no
 * state between calls, so they can be called in any order.
 */
#include "meta/inventory/ItemTexts.h"

#include <cmath>
#include <cstddef>

#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "services/NumberFormat.h"
#include "ui/kit/ScreenParts.h"

namespace ItemTexts {

// The order is part of the data: SpecialText indexes it by bonus id and IndexCSSet by position.
// SpecialText also names the positions 11 (CDSkill) and 13 (EffectResist) as literals for the
// minus sign, so moving an entry changes both labels and signs.
const std::array<const char*, 16> DesSpecial = {
    "Damage",      "HP",  "Armor", "CritRate", "Speed",      "ResistMagic",  "Pene",     "Evasion",
    "DamageSkill", "Exp", "Gold",  "CDSkill",  "CritDamage", "EffectResist", "BackStab", "AttackSpeed"};

namespace {

using services::NumberFormat;

template <class Table>
bool InRange(const Table& table, int index) {
    // An index of -1, used here for "none", fails this test; once it passes, the caller's own cast
    // to size_t cannot wrap around.
    return index >= 0 && static_cast<size_t>(index) < table.size();
}

std::string Num(float v) {
    return NumberFormat::Shortest(v);
}

// The item field of a stat icon index.
float StatValue(int statIcon, const ItemController& item) {
    // The case numbers must stay in step with StatLabel, or a value appears under another stat's
    // label. Index 8 has no stat in either switch.
    switch (statIcon) {
        case 0:
            return item.ATK;
        case 1:
            return item.HP;
        case 2:
            return item.Speed;
        case 3:
            return item.Crit;
        case 4:
            return item.Armor;
        case 5:
            return item.AntiMagic;
        case 6:
            return item.AtkSpeed;
        case 7:
            return item.Dodge;
        case 9:
            return item.CritDamage;
        default:
            return 0;
    }
}

// Affix kinds 1 to 18: their unit and label name.
struct AffixLook {
    const char* unit;
    const char* label;
};
// Entry 0 belongs to kind 1, so readers subtract 1. The unit carries its own trailing space: kind
// 2 with value 12 reads "12% " and then the label. A label may occur twice, once flat and once in
// percent, and then only the unit tells the two apart.
constexpr std::array<AffixLook, 18> kAffixes = {{
    {" ", "Damage"},
    {"% ", "Damage"},
    {"% ", "AttackSpeed"},
    {" ", "CritRate"},
    {"% ", "CritDamage"},
    {" ", "HP"},
    {"% ", "HP"},
    {" ", "Armor"},
    {" ", "ResistMagic"},
    {" ", "Evasion"},
    {"% ", "Speed"},
    {"% ", "ReduceMelee"},
    {"% ", "ReduceRanger"},
    {"% ", "ReduceBoss"},
    {"% ", "ReduceElite"},
    {"% ", "Exp"},
    {"% ", "Gold"},
    {"% ", "CDSkill"},
}};

// A type outside the name table gives an empty word, so DescriptionKey still builds a key, one
// that ends in "_".
std::string TypeWord(int type) {
    return InRange(GameManager::nameItemType, type) ? GameManager::nameItemType[static_cast<size_t>(type)]
                                                    : "";
}

// The sub-stat range text of a catalogue entry by sub-stat kind 0 to 7, and its label word.
const std::string* SubRangeOf(const ItemController& e, int kind) {
    // The cases follow the sub stat ids, as kSubWords and SubStatText do; a new sub stat has to be
    // added to all three and to idIconSub.
    switch (kind) {
        case 0:
            return &e.stringsubATK.Get();
        case 1:
            return &e.stringsubHP.Get();
        case 2:
            return &e.stringsubArmor.Get();
        case 3:
            return &e.stringsubAtkSpeed.Get();
        case 4:
            return &e.stringsubSpeed.Get();
        case 5:
            return &e.stringsubAntiMagic.Get();
        case 6:
            return &e.stringsubDodge.Get();
        case 7:
            return &e.stringsubCrit.Get();
        default:
            return nullptr;
    }
}
// Ordered by sub stat id, not by stat icon index: entry 3 is AttackSpeed here, while icon 3 is
// CritRate.
constexpr std::array<const char*, 8> kSubWords = {"Damage", "HP",          "Armor",   "AttackSpeed",
                                                  "Speed",  "ResistMagic", "Evasion", "CritRate"};

// "min-max", or "?" for a range text that is not one.
std::string RangeShown(const std::string* text) {
    if (!text) return "?";
    // The text is rebuilt from the two parsed numbers, so a malformed catalogue text is replaced
    // by "?" and never shown raw.
    const auto range = ItemController::ParseRange(*text);
    return range ? std::to_string(range->first) + "-" + std::to_string(range->second) : "?";
}

}  // namespace

// The one place that builds the "UIText/txt_" key for a stat word, so each word in DesSpecial,
// kAffixes and kSubWords has to match a text key by its exact spelling.
std::string Label(const std::string& name) {
    return ravude::ui::Localized("UIText/txt_" + name);
}

std::string StatLabel(int statIcon) {
    // The empty string of the default case is a signal: MainStatText and AwakenText test for it
    // and then write nothing at all.
    switch (statIcon) {
        case 0:
            return Label("Damage");
        case 1:
            return Label("HP");
        case 2:
            return Label("Speed");
        case 3:
            return Label("CritRate");
        case 4:
            return Label("Armor");
        case 5:
            return Label("ResistMagic");
        case 6:
            return Label("AttackSpeed");
        case 7:
            return Label("Evasion");
        case 9:
            return Label("CritDamage");
        default:
            return {};
    }
}

std::string NameKey(const ItemController& item) {
    const std::string level = std::to_string(item.levelID);
    // Hero numbers in the keys count from 1: a weapon with levelID 2 and heroID 0 gives
    // "InfoItem/Weapon_2_name_1". Set pieces shift levelID instead, so levelID 0 gives
    // "InfoItem/Set1_Name", one name shared by the pieces of that set. Red items use levelID
    // unshifted.
    switch (item.type) {
        case 0:
            return "InfoItem/Weapon_" + level + "_name_" + std::to_string(item.heroID + 1);
        case 1:
            return "InfoItem/RedItem_Name" + level;
        case 2:
            return "InfoItem/Artifact_" + level + "_name_" + std::to_string(item.heroID + 1);
        default:
            return "InfoItem/Set" + std::to_string(item.levelID + 1) + "_Name";
    }
}

std::string DescriptionKey(const ItemController& item) {
    const std::string level = std::to_string(item.levelID);
    // Same numbering as NameKey, except that a set piece's key ends in the word of its type, so
    // the pieces of one set can have different descriptions.
    switch (item.type) {
        case 0:
            return "InfoItem/Weapon_" + level + "_des_" + std::to_string(item.heroID + 1);
        case 1:
            return "InfoItem/RedItem_Des" + level;
        case 2:
            return "InfoItem/Artifact_" + level + "_des_" + std::to_string(item.heroID + 1);
        default:
            return "InfoItem/Set" + std::to_string(item.levelID + 1) + "_" + TypeWord(item.type);
    }
}

std::string Name(const ItemController& item) {
    std::string name = ravude::ui::Localized(NameKey(item));
    if (item.type != 1 && item.levelItem != 0) name += " +" + std::to_string(item.levelItem);
    return name;
}

std::string Description(const ItemController& item) {
    std::string text = ravude::ui::Localized(DescriptionKey(item));
    if (item.type != 2) return text;
    float effect = 0;
    // The table is read by hero first and then by upgrade level. Outside either range the effect
    // stays 0 and the text is still formatted with it.
    const auto& table = GameManager::attributeEffectArtfact;
    if (InRange(table, item.heroID) && InRange(table[static_cast<size_t>(item.heroID)], item.levelItem))
        effect = table[static_cast<size_t>(item.heroID)][static_cast<size_t>(item.levelItem)];
    return NumberFormat::Format(text, effect);
}

std::string RequiredText(const ItemController& item) {
    std::string text = ravude::ui::Localized("UIText/txt_Required") + ": " +
                       ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(item.requied);
    const auto& names = GameManager::nameAllheroes;
    // For an unknown hero the second line is left out and the level requirement stands alone.
    if (item.type == 2 && InRange(names, item.heroID))
        text += "\n" + std::string(names[static_cast<size_t>(item.heroID)]);
    return text;
}

std::array<int, 2> MainStatIcons(int type, int heroID) {
    // A weapon's first stat is damage; its second depends on heroID: 0 crit rate, 1 attack speed,
    // 2 HP, any other value armor. Red items and artifacts reach the default, and its -1 leads to
    // an empty text in MainStatText.
    switch (type) {
        case 0:
            return {0, heroID == 0 ? 3 : heroID == 1 ? 6 : heroID == 2 ? 1 : 4};
        case 3:
            return {4, 0};
        case 4:
            return {9, 0};
        case 5:
            return {4, 6};
        case 6:
            return {5, 1};
        case 7:
            return {1, 4};
        case 8:
            return {4, 2};
        default:
            return {-1, -1};
    }
}

std::string MainStatText(int statIcon, const ItemController& item, const ItemController* base) {
    const std::string label = StatLabel(statIcon);
    if (label.empty()) return {};
    const float own = StatValue(statIcon, item);
    // Without a catalogue entry the gain below comes out as 0, and the item's whole value is shown
    // as its base.
    const float from = base ? StatValue(statIcon, *base) : own;
    const char* unit = statIcon == 9 ? "% " : " ";
    // The base is cut to a whole number, but the gain is taken from the uncut values. With base
    // 10.5 and own 12.75 the text shows 10 and a gain of 2.25.
    std::string text = "+ " + std::to_string(static_cast<int>(from)) + unit + label;
    if (item.levelItem < 1) return text;
    const float gain = own - from;
    // HP gains are cut to whole numbers; the others are rounded to two decimals first, so float
    // noise from repeated growth does not reach the shortest form.
    const std::string gainText = statIcon == 1
                                     ? std::to_string(static_cast<int>(gain))
                                     : NumberFormat::Shortest(NumberFormat::RoundHalfToEven(gain, 2));
    return text + "(" + kGreen + "+" + gainText + (statIcon == 9 ? "%</color>)" : "</color>)");
}

int SubStatIcon(int idSub) {
    // For example, sub stat id 3 maps to icon 6, attack speed.
    return InRange(idIconSub, idSub) ? idIconSub[static_cast<size_t>(idSub)] : -1;
}

std::string SubStatText(int idSub, const ItemController& item) {
    std::string value;
    std::string label;
    // Values that can have a fraction go through Num, because std::to_string would write a float
    // with six decimals, 1.5 as "1.500000".
    switch (idSub) {
        case 0:
            value = std::to_string(item.subATK), label = "Damage";
            break;
        case 1:
            value = Num(item.subHP), label = "HP";
            break;
        case 2:
            value = std::to_string(item.subArmor), label = "Armor";
            break;
        case 3:
            value = Num(item.subAtkSpeed), label = "AttackSpeed";
            break;
        case 4:
            value = Num(item.subSpeed), label = "Speed";
            break;
        case 5:
            value = Num(item.subAntiMagic), label = "ResistMagic";
            break;
        case 6:
            value = Num(item.subDodge), label = "Evasion";
            break;
        case 7:
            value = Num(item.subCrit), label = "CritRate";
            break;
        default:
            return {};
    }
    return "+ " + value + " " + Label(label);
}

std::string SubRangeText(int idSub, const ItemController& entry) {
    // Past this check SubRangeOf always finds a field, so a "?" can then only come from a text
    // that does not parse.
    if (idSub < 0 || idSub >= static_cast<int>(kSubWords.size())) return {};
    return Label(kSubWords[static_cast<size_t>(idSub)]) + (idSub == 0 ? "(" : " (") +
           RangeShown(SubRangeOf(entry, idSub)) + ")";
}

std::string SpecialText(int idSpecial, int percentSpecial) {
    if (!InRange(DesSpecial, idSpecial)) return {};
    const char* sign = idSpecial == 11 || idSpecial == 13 ? "-" : "+";
    return sign + std::to_string(percentSpecial) + "% " + Label(DesSpecial[static_cast<size_t>(idSpecial)]);
}

std::string RedItemText(int levelID) {
    const std::string n = std::to_string(levelID);
    return ravude::ui::Localized("UIText/txt_ItemRed_Add_" + n) + "\n<color=red>" +
           ravude::ui::Localized("UIText/txt_ItemRed_Minus_" + n) + "</color>";
}

bool AffixRevealed(int k, int levelItem) {
    // The level condition is inclusive: a slot with condition 3 opens at level 3. A slot outside
    // the table stays hidden at any level.
    return InRange(GameManager::levelConditionArtifact, k) &&
           levelItem >= GameManager::levelConditionArtifact[static_cast<size_t>(k)];
}

std::string AffixUnit(int kind) {
    return kind < 1 || kind > 18 ? std::string() : kAffixes[static_cast<size_t>(kind - 1)].unit;
}

std::string AffixLabel(int kind) {
    return kind < 1 || kind > 18 ? std::string() : Label(kAffixes[static_cast<size_t>(kind - 1)].label);
}

// Revealed is taken as given; AffixRevealed works it out separately. Slot 1 with kind 3 and value
// 12 reads "+ 12% ", the attack speed label and the tag "[3/10]". Hidden, it keeps the tag but
// replaces value, unit and label with "?".
std::string AffixText(int k, int kind, int value, bool revealed) {
    if (kind < 1 || kind > 18 || !InRange(afterArtifact, k)) return {};
    const std::string shown = revealed ? std::to_string(value) + AffixUnit(kind) + AffixLabel(kind) : "?";
    return "+ " + shown + " " + kGreen + afterArtifact[static_cast<size_t>(k)] + "</color>";
}

int CountSet(const RecordList<ItemController>& bag, int idHr, int levelID) {
    // Leaves before isUse is compared; otherwise items with the same negative isUse would count as
    // a worn set.
    if (idHr < 0) return 0;
    int count = 0;
    for (const auto& item : bag)
        if (item && item->isUse == idHr && item->type > 2 && item->levelID == levelID) ++count;
    return count;
}

int SetStepIcon(int levelID, int step) {
    const auto& rows = GameManager::idCsSet;
    // Only the set index is checked against the table; the step is checked against the fixed 0 to
    // 2, so each row needs three entries.
    if (!InRange(rows, levelID) || step < 0 || step > 2) return -1;
    return rows[static_cast<size_t>(levelID)][static_cast<size_t>(step)];
}

std::string SetStepText(int levelID, int step) {
    const int icon = SetStepIcon(levelID, step);
    // Covers the -1 of SetStepIcon and also icons IndexCSSet does not map, such as 9.
    if (!InRange(IndexCSSet, icon)) return {};
    // CsSetItem is indexed without a check of its own. It relies on SetStepIcon having accepted
    // the same levelID and step, so this table must have the same rows and steps as idCsSet.
    const float bonus = GameManager::CsSetItem[static_cast<size_t>(levelID)][static_cast<size_t>(step)];
    return "+ " + Num(bonus) + "% " +
           Label(DesSpecial[static_cast<size_t>(IndexCSSet[static_cast<size_t>(icon)])]) + "  " + kGreen +
           stringAfterSet[static_cast<size_t>(step)] + "</color>";
}

bool SetStepLit(int step, int countSet) {
    // Integer division turns pieces into full pairs: 5 pieces give 2, which lights steps 0 and 1,
    // and 1 piece lights none.
    return step < countSet / 2;
}

std::string AwakenText(const ItemController& item) {
    // Type 3, for example, maps to icon 7, evasion. An awaken level outside the percent table
    // still gives a text, with 0%.
    if (!InRange(IdAwaken, item.type)) return {};
    const std::string label = StatLabel(IdAwaken[static_cast<size_t>(item.type)]);
    if (label.empty()) return {};
    const auto& percents = GameManager::percentItemAwaken;
    const float percent =
        InRange(percents, item.levelAwaken) ? percents[static_cast<size_t>(item.levelAwaken)] : 0;
    return "+ " + Num(percent) + "% " + label;
}

namespace {
// The experience that fills the bar at the item's awaken level; 0 at the cap or outside the table.
int AwakenMax(const ItemController& item) {
    const auto& rows = GameManager::maxExpItemAwaken;
    // The cap is tested before the row is read, so a capped item gives 0 even if its row goes on.
    if (!InRange(rows, item.colour) || item.levelAwaken >= GameManager::MaxAwakenLevel(item.colour)) return 0;
    const auto& row = rows[static_cast<size_t>(item.colour)];
    return InRange(row, item.levelAwaken) ? row[static_cast<size_t>(item.levelAwaken)] : 0;
}
}  // namespace

float AwakenFill(const ItemController& item) {
    const int most = AwakenMax(item);
    // The test also keeps the division away from 0. With 30 of 120 experience the fill is 0.25.
    return most > 0 ? static_cast<float>(item.expAwaken) / static_cast<float>(most) : 1.0f;
}

std::string AwakenProgress(const ItemController& item) {
    const int most = AwakenMax(item);
    return most > 0 ? std::to_string(item.expAwaken) + "/" + std::to_string(most) : std::string();
}

std::string RateText(float percent) {
    // Nothing is put between label and number, so the localized text has to bring its own
    // separator.
    return ravude::ui::Localized("UIText/txt_rateSuccess") + Num(percent) + "%";
}

std::string MaterialText(int held, int need) {
    // Holding exactly the need counts as enough and is white. The colour tag closes before the
    // slash, so the need keeps the text's normal colour.
    return std::string(held < need ? "<color=red>" : "<color=white>") + std::to_string(held) + "</color>/" +
           std::to_string(need);
}

}  // namespace ItemTexts
