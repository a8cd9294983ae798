/*
 * Gives code one spelling for the string keys that attribute groups look attributes up by. The
 * lookup goes by the text and not by the constant's name, and the two can differ widely: DAMAGE is
 * "attack" and DODGE_CHANCE is "evasion". Exact comparisons, such as those in
 * LevelAttributeTemplate and MinionAttributePercentage, make case, spaces and underscores count,
 * so a changed text no longer matches keys stored with the old one. All is a handwritten list, so
 * a new key must be added there as well as declared.
 */
#pragma once
// The fixed attribute names; every attribute group names its attributes with these texts.
class AttributeKey {
public:
    static constexpr const char* HEALTH = "hp";
    // SyncAnimationSpeedAttribute listens to this key while its movement sync is on, and each
    // notification makes it rewrite "scale_speed".
    static constexpr const char* MOVEMENT_SPEED = "speed";
    // Drives "scale_atk" as value / 100 + 1: an attack speed of 0 gives a time scale of 1, and 50
    // gives 1.5.
    static constexpr const char* ATTACK_SPEED = "attack speed";
    static constexpr const char* ARMOR = "armor";
    static constexpr const char* MAGIC_ARMOR = "antimagic";
    static constexpr const char* DODGE_CHANCE = "evasion";
    static constexpr const char* CRIT_CHANCE = "crit";
    static constexpr const char* CRIT_MULTIPLIER = "crit mul";
    static constexpr const char* HURT_CHANCE = "hurt chance";
    static constexpr const char* ATTACK_RANGE = "atk range";
    static constexpr const char* DAMAGE = "attack";
    static constexpr const char* LIFE_STEALTH_PERCENTAGE = "life steal";
    static constexpr const char* ARMOR_PENETRATION = "armor pen";
    static constexpr const char* MAGIC_PENETRATION = "magic pen";
    static constexpr const char* COOLDOWN_TIME = "time cd";
    static constexpr const char* COOLDOWN_MODIFIER = "cd mod";
    static constexpr const char* MOVING_CHANCE = "moving_chance";
    // Read when a "speed" notification arrives. With a movement scale of 1, an additional speed of
    // 0.5 makes "scale_speed" 1.5.
    static constexpr const char* ADDITIONAL_SPEED = "add_speed";
    // A derived value: with movement sync subscribed, each "speed" notification overwrites its
    // base value, so a base set elsewhere lasts only until then.
    static constexpr const char* TIMESCALE_SPEED = "scale_speed";
    // Derived in the same way from "attack speed".
    static constexpr const char* TIMESCALE_ATTACK = "scale_atk";
    static constexpr const char* DAMAGE_RECEIVE_MULTIPLIER = "dmg receive mul";
    static constexpr const char* DAMAGE_BACKSTAB_MULTIPLIER = "backstab mul";
    static constexpr const char* CRIT_DAMAGE_RECEIVE_MUL = "crit dmg receive mul";
    static constexpr const char* BOSS_DAMAGE_RECEIVE_MUL = "boss dmg receive mul";
    static constexpr const char* MELEE_DAMAGE_RECEIVE_MUL = "melee dmg receive mul";
    static constexpr const char* RANGE_DAMAGE_RECEIVE_MUL = "range dmg receive mul";
    static constexpr const char* HEALING_EFFICIENCY_MULTIPLIER = "healing mul";
    static constexpr const char* PHYSICAL_DAMAGE_MUL = "physical dmg mul";
    static constexpr const char* MAGICAL_DAMAGE_MUL = "magical dmg mul";

    // All twenty-nine, in the order above.
    static constexpr const char* All[] = {HEALTH,
                                          MOVEMENT_SPEED,
                                          ATTACK_SPEED,
                                          ARMOR,
                                          MAGIC_ARMOR,
                                          DODGE_CHANCE,
                                          CRIT_CHANCE,
                                          CRIT_MULTIPLIER,
                                          HURT_CHANCE,
                                          ATTACK_RANGE,
                                          DAMAGE,
                                          LIFE_STEALTH_PERCENTAGE,
                                          ARMOR_PENETRATION,
                                          MAGIC_PENETRATION,
                                          COOLDOWN_TIME,
                                          COOLDOWN_MODIFIER,
                                          MOVING_CHANCE,
                                          ADDITIONAL_SPEED,
                                          TIMESCALE_SPEED,
                                          TIMESCALE_ATTACK,
                                          DAMAGE_RECEIVE_MULTIPLIER,
                                          DAMAGE_BACKSTAB_MULTIPLIER,
                                          CRIT_DAMAGE_RECEIVE_MUL,
                                          BOSS_DAMAGE_RECEIVE_MUL,
                                          MELEE_DAMAGE_RECEIVE_MUL,
                                          RANGE_DAMAGE_RECEIVE_MUL,
                                          HEALING_EFFICIENCY_MULTIPLIER,
                                          PHYSICAL_DAMAGE_MUL,
                                          MAGICAL_DAMAGE_MUL};
};
