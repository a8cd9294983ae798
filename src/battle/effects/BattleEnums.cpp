// The names content files may use for the battle's enum fields (the battle core's, kept in one place).
#include "battle/actors/bosses/BossRotationStep.h"
#include "battle/actors/pathfinding/AgentLayer.h"
#include "battle/actors/pathfinding/grid/Heuristic.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageType.h"
#include "battle/effects/MethodType.h"
#include "battle/effects/StatusTag.h"
#include "battle/skills/SkillTag.h"
#include "engine/Reflection.h"

// An enumerator added to one of these types needs its name added here before content can use it.
ENGINE_ENUM(Framework::PathFinding::AgentLayer, SMALL, MEDIUM, LARGE);
ENGINE_ENUM(GridLib::HeuristicMode, Manhattan, Euclidean, Chebyshev);
ENGINE_ENUM(Framework::Skills::SkillTag, PASSIVE, SUPPORT, BUFF, ONE_HIT);
ENGINE_ENUM(Framework::Damage::MethodType, MELEE, RANGE, AOE, OVERTIME, REFLECT, NONE);
// The damage dealer compares these with each effect's order to pick its pass.
ENGINE_ENUM(Framework::Damage::ApplyingOrder, BEFORE, AFTER);
ENGINE_ENUM(Framework::Status::StatusTag, BLOCK_MOVEMENT, CC, SLOW_MS, DEBUFF, BUFF, POISON, BUFF_SPEED,
            BUFF_EVASION, DEBUFF_EVASION, BUFF_ARMOR, DEBUFF_ARMOR, BUFF_DAMAGE, DEBUFF_DAMAGE, BUFF_CD,
            DEBUFF_CD, BUFF_ATKSPEED, DEBUFF_ATKSPEED, BURNING, SHACKLE);
// DamageCalculator's switch has a case for each of these three; a further type would match none of
// them and leave the damage at 0.
ENGINE_ENUM(Framework::Damage::DamageType, PHYSICAL, MAGIC, RAW);
ENGINE_ENUM(Framework::AI::BossRotationStep::Cast, RandomBasic, Force, Normal);
