/*
 * Turns a reward id or a picture name into an Entry of localization keys, icon template and
 * picture, without loading anything. ForReward picks the id range first and hands equipment ids on
 * as table rows; ForPicture finds the row from the picture and then takes the same path. Both end
 * in the same fallback entry when there is no row. The picture tables and the row arithmetic must
 * stay in step, since the row is the only link between an id, its texts and its picture.
 */
#include "ui/rewards/RewardInfo.h"

#include <array>

#include "game/profile/GameManager.h"

namespace reward_info {
namespace {

constexpr int kWeapons = 28;
constexpr int kSetPieces = 6;

// The position is the equipment row, and so the reward id less 1000: moving a name gives another
// id that picture. Entry 4, WpDragonClaw, belongs to id 1004.
constexpr std::array<const char*, kWeapons> kWeaponPictures = {
    "WpDragonWing",         "WpMorningGlory",  "WpWasp",          "WpHitandRun",   "WpDragonClaw",
    "WpNightmareEdge",      "WpLegacyofGrace", "WpVorrinofAshes", "WpDragonScale", "WpEdgeofDarkness",
    "WpVictorWhisper",      "WpEmeraldStone",  "WpDragonEye",     "WpIceHeart",    "WpHopeEnd",
    "WpGiftofUnholyBlight", "WpWorldSlayer",   "WpCreasentMoon",  "WpRavenWing",   "WpWarAxe",
    "WpMonsterHunter",      "WpBlackDeath",    "WpSabertooth",    "WpSoulSmasher", "WpShadowfang",
    "WpGodslayer",          "WpDoombringer",   "WpSilverlight"};
// Per set 1 to 13: its picture word.
constexpr std::array<const char*, 13> kSetPictures = {
    "Wanderer",       "Sentry",       "Hunter",      "FieryFeline",  "ApprenticeWizard",
    "Clover",         "DemonBlood",   "GreenBeetle", "FrozenPrince", "LavaStone",
    "PhoenixRebirth", "ImmortalKing", "ShadowBane"};
// Per piece: its description word and picture word.
constexpr std::array<const char*, kSetPieces> kPieceDes = {"Ring",  "Cloak",  "Body",
                                                           "Shoes", "Gloves", "Helmet"};
// Two words differ from the description words: Body is pictured as Armor and Helmet as Hat.
constexpr std::array<const char*, kSetPieces> kPiecePicture = {"Ring",  "Cloak",  "Armor",
                                                               "Shoes", "Gloves", "Hat"};
// Row 91 is set 11, piece 3: 91 - 28 = 63, which is ten full sets of six and a rest of 3.
constexpr int kPhoenixShoesRow = 91;
constexpr int kSoulFirst = 300;

bool ValidRow(int row) {
    return row >= 0 && row < kEquipmentRows;
}

// Kind stays Unknown, row -1 and picture empty, so the base icon keeps its own picture.
Entry Fallback() {
    Entry e;
    e.nameKey = kFallbackName;
    e.desKey = kFallbackDes;
    e.iconTemplate = "_MaterialShow/IconBase";
    return e;
}

Entry Equipment(int row) {
    if (!ValidRow(row)) return Fallback();
    Entry e;
    e.kind = Kind::Equipment;
    e.row = row;
    e.nameKey = EquipmentNameKey(row);
    e.desKey = EquipmentDesKey(row);
    e.iconTemplate = "_MaterialShow/icon1000";
    e.picture = "ImageItem/" + EquipmentPicture(row);
    return e;
}

}  // namespace

// Weapons are named in groups of four, counted from 0 with names from 1: row 5 gives
// Weapon_1_name_2. The six pieces of a set share one name: rows 40 to 45 all give Set3_Name.
std::string EquipmentNameKey(int row) {
    if (!ValidRow(row)) return kFallbackName;
    if (row < kWeapons)
        return "InfoItem/Weapon_" + std::to_string(row / 4) + "_name_" + std::to_string(row % 4 + 1);
    return "InfoItem/Set" + std::to_string((row - kWeapons) / kSetPieces + 1) + "_Name";
}

// Unlike the name, a set piece's description is its own: row 42 is 14 past the weapons, so it
// gives Set3_Body.
std::string EquipmentDesKey(int row) {
    if (!ValidRow(row)) return kFallbackDes;
    if (row < kWeapons)
        return "InfoItem/Weapon_" + std::to_string(row / 4) + "_des_" + std::to_string(row % 4 + 1);
    return "InfoItem/Set" + std::to_string((row - kWeapons) / kSetPieces + 1) + "_" +
           kPieceDes[static_cast<size_t>((row - kWeapons) % kSetPieces)];
}

std::string EquipmentPicture(int row) {
    if (!ValidRow(row)) return "";
    if (row < kWeapons) return kWeaponPictures[static_cast<size_t>(row)];
    // This one picture name ends in Shoe; the tables below would build PhoenixRebirthShoes.
    if (row == kPhoenixShoesRow) return "PhoenixRebirthShoe";
    return std::string(kSetPictures[static_cast<size_t>((row - kWeapons) / kSetPieces)]) +
           kPiecePicture[static_cast<size_t>((row - kWeapons) % kSetPieces)];
}

// Equipment and hero ranges are tested before the material case, which takes whatever id is left.
// Id 503 is hero 3, with the texts of Hero_name4 and the picture iconHero-3, because the texts
// count from 1 and the pictures from 0.
Entry ForReward(int id) {
    if (id >= kEquipmentFirst && id <= kEquipmentLast) return Equipment(id - kEquipmentFirst);
    if (id >= kHeroFirst && id <= kHeroLast) {
        const int hero = id - kHeroFirst;
        if (hero >= GameManager::kHeroCount) return Fallback();
        Entry e;
        e.kind = Kind::Hero;
        e.row = hero;
        e.nameKey = "HeroDescription/Hero_name" + std::to_string(hero + 1);
        e.desKey = "HeroDescription/Hero_description" + std::to_string(hero + 1);
        e.iconTemplate = "_MaterialShow/icon500";
        e.picture = "IconHero/iconHero-" + std::to_string(hero);
        return e;
    }
    // Stops negative ids, such as the -1 of RewardOfMaterialCode, before they become part of a
    // key.
    if (id < 0) return Fallback();
    Entry e;
    // Souls share one text pair, so the hero's name goes in as the argument: id 305 names
    // Hero_name6. An id past the roster falls through to the plain material keys.
    if (id >= kSoulFirst && id < kSoulFirst + GameManager::kHeroCount) {
        e.kind = Kind::Material;
        e.nameKey = "InfoMaterial/info_mat_soul";
        e.desKey = "InfoMaterial/info_des_mat_soul";
        e.iconTemplate = "_MaterialShow/icon" + std::to_string(id);
        e.argumentKey = "HeroDescription/Hero_name" + std::to_string(id - kSoulFirst + 1);
        return e;
    }
    e.kind = Kind::Material;
    e.nameKey = "InfoMaterial/info_mat_" + std::to_string(id);
    e.desKey = "InfoMaterial/info_des_mat_" + std::to_string(id);
    e.iconTemplate = "_MaterialShow/icon" + std::to_string(id);
    return e;
}

// Builds each row's name and compares it, up to 106 strings a call, so the special shoe name is
// matched too.
int IndexOf(const std::string& nameImage) {
    for (int row = kEquipmentRows - 1; row >= 0; --row)
        if (EquipmentPicture(row) == nameImage) return row;
    return -1;
}

Entry ForPicture(const std::string& nameImage) {
    const int row = IndexOf(nameImage);
    if (row < 0) return Fallback();
    Entry e = Equipment(row);
    e.picture = "ImageItem/" + nameImage;
    return e;
}

// Each test relies on the ones above it having returned. Code 12 gives 212, code 250 stays 250 and
// code 1005 gives 8.
int RewardOfMaterialCode(int code) {
    if (code < 0) return -1;
    if (code <= 99) return code + 200;
    if (code <= 999) return code;
    if (code <= 1999) return code - 997;
    if (code <= 2999) return 9;
    return code;
}

}  // namespace reward_info
