#pragma once
// The keys of the battle bus. Arguments in order (object id: the engine's instance id of the unit's
// scene object; skill id -999: damage from no skill):
//   hzero        int object id                          a unit's health reaches zero
//   hfull        int object id                          a unit's health reaches its maximum
//   sachealth    int object id, float health paid        a skill pays its cost in health
//   hchange      int object id, float amount            asks that unit's health part to heal the amount
//   dtd          Actor attacker, Actor defender, float damage, DamageSource   positive damage to health
//   buffh        scene object, float amount             a health part accepted a heal
//   hduend       int object id                          a duration health runs out
//   ast / rst    scene object, BaseStatus               a status was added / stops
//   hit          Actor attacker, int defender id, int skill id
//   hittag       Actor attacker, Actor defender, int skill id
//   recast       int object id, BaseSkill               a skill engine queued a cast
//   cast / intrr Actor caster, BaseSkill                a skill starts / is stopped
//   tryattack    Actor attacker, scene object touched, int skill id
//   conend       scene object                           conhit   Actor caster, int object id
//   damresult    Actor attacker, Actor defender, float damage, int skill id
//   killby       Actor killed, Actor killer, int skill id
//   begincal     Actor attacker, Actor defender, DamageSource, int skill id
//   endieanim    int object id                          evade / crit  Actor attacker, Actor defender
//   endlifetime  int object id, Actor                   hurt  int defender id, position of the hit
//   bhit / bend  scene object of the owner (or none), position of the bullet
//   wghd         int object id, transform               smnw  Actor hero
//   cide         Actor, float seconds                   acdie Actor
//   trm          Actor mine, Actor master               lucr  Actor caster, bool success
//   pibh         float amount                           shisc, allhedie  none
//   endwave      list of the heroes' scene objects      qte   int task id, bool begins
//   dai          Actor                                  result bool won     gexp int hero id, int experience
// "shzero", "shfull", "emnw", "chte" and "hkb" are never raised. "bullethit" has no constant.
namespace BrackwynGames::EventSystem {

class EventKey {
public:
    static constexpr const char* HEALTH_ZERO = "hzero";
    static constexpr const char* HEALTH_FULL = "hfull";
    static constexpr const char* SACRIFICE_HEALTH = "sachealth";
    static constexpr const char* SHIELD_ZERO = "shzero";
    static constexpr const char* SHIELD_FULL = "shfull";
    static constexpr const char* HEALTH_CHANGE = "hchange";
    static constexpr const char* DAMAGE_TO_HEALTH = "dtd";
    static constexpr const char* BUFF_HEALTH = "buffh";
    static constexpr const char* HEALTH_DURATION_END = "hduend";
    static constexpr const char* ADD_STATUS = "ast";
    static constexpr const char* REMOVE_STATUS = "rst";
    static constexpr const char* HIT = "hit";
    static constexpr const char* HIT_TARGET = "hittag";
    static constexpr const char* REQUEST_CAST_SKILL = "recast";
    static constexpr const char* CAST_SKILL = "cast";
    static constexpr const char* INTERRUPT_SKILL = "intrr";
    static constexpr const char* TRY_HIT = "tryattack";
    static constexpr const char* CAST_ON_END_DURATION = "conend";
    static constexpr const char* CAST_ON_HIT = "conhit";
    static constexpr const char* AFTER_DAMAGE_CALCULATION = "damresult";
    static constexpr const char* DEAL_DAMAGE = "damresult";
    static constexpr const char* KILLED_BY = "killby";
    static constexpr const char* BEFORE_DAMAGE_CALCULATION = "begincal";
    static constexpr const char* END_DEATH_ANIMATION = "endieanim";
    static constexpr const char* EVADE = "evade";
    static constexpr const char* CRIT = "crit";
    static constexpr const char* END_LIFE_TIME = "endlifetime";
    static constexpr const char* HURT = "hurt";
    static constexpr const char* BULLET_HIT = "bhit";
    static constexpr const char* BULLET_MAX_DISTANCE = "bend";
    static constexpr const char* WHITE_GHOST_DEATH = "wghd";
    static constexpr const char* START_MOVING_NEXT_WAVE = "smnw";
    static constexpr const char* END_MOVING_NEXT_WAVE = "emnw";
    static constexpr const char* CINEMATIC_DEATH = "cide";
    static constexpr const char* CHANGE_TEAM = "chte";
    static constexpr const char* ACTOR_DIE = "acdie";
    static constexpr const char* TRIGGER_MINE = "trm";
    static constexpr const char* LUCKY_COIN_RESULT = "lucr";
    static constexpr const char* PIWI_BUFF_HEALTH = "pibh";
    static constexpr const char* SHIMON_SOUL_CONTROL = "shisc";
    static constexpr const char* ALL_RAVUDE_DIE = "allhedie";
    static constexpr const char* END_WAVE = "endwave";
    static constexpr const char* QUICKTIME = "qte";
    static constexpr const char* HURT_KNOCKBACK = "hkb";
    static constexpr const char* DONE_ATTRIBUTE_INITIALIZATION = "dai";
    static constexpr const char* GAME_RESULT = "result";
    static constexpr const char* GAIN_EXP = "gexp";
};

}  // namespace BrackwynGames::EventSystem
