// The names content files may use for the framework's enum fields.
#include "engine/Reflection.h"
#include "framework/ai/BooleanOperator.h"
#include "framework/attributes/AttributeModType.h"
#include "framework/util/Direction2D.h"

ENGINE_ENUM(BrackwynGames::AI::BooleanOperator, AND, OR, NONE);
ENGINE_ENUM(Direction2D, FORWARD, BACKWARD, LEFT, RIGHT);
ENGINE_ENUM(BrackwynGames::Attributes::AttributeModType, Flat, PercentAdd, PercentMult);
