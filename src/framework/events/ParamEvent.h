#pragma once
// A game event whose listeners each take one EventParam.
#include "framework/events/EventParam.h"
#include "framework/events/MulticastEvent.h"

class ParamEvent : public BrackwynGames::EventSystem::MulticastEvent<const EventParam&> {};
