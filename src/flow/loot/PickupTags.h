/*
 * Holds the strings PickupCredit compares a touched drop's tag with; a drop whose tag matches none
 * of them is not taken.
 */
#pragma once
// The tags by which a hero's collector recognises a battle drop.
namespace PickupTags {
inline constexpr const char* ITEM_DROP = "ItemDrop";
inline constexpr const char* GOLD_DROP = "GoldDrop";
inline constexpr const char* GOLD_SMALL_DROP = "GoldSmallDrop";
inline constexpr const char* GEM_DROP = "GemDrop";
inline constexpr const char* SOUL_DROP = "SoulDrop";
// This tag and the next two begin with "Material", which PickupCredit::Collect tests to choose the
// pick-up sound, so renaming one can silence it.
inline constexpr const char* MATERIAL_DROP = "MaterialDrop";
inline constexpr const char* MATERIAL_UP_DROP = "MaterialUpDrop";
inline constexpr const char* MATERIAL_SPECIAL_DROP = "MaterialSpecialDrop";
inline constexpr const char* ANCIENT_TOKEN_DROP = "AncientToken";
inline constexpr const char* HAT_DROP = "HatEvent";
inline constexpr const char* SNOWBALL_DROP = "SnowballEvent";
inline constexpr const char* CANDY_DROP = "CandyEvent";
inline constexpr const char* OPENINVEN_DROP = "OpenEvent";
inline constexpr const char* CHANGEITEM_DROP = "ChangeItem";
inline constexpr const char* KEYBOSSEVENT_DROP = "KeyBossEvent";
}  // namespace PickupTags
