#pragma once
// SkinHeroController: a scene component type without fields or behaviour of its own.
#include "engine/Component.h"

class SkinHeroController : public engine::Behaviour {};
