/*
 * Registers the fake screens as engine components; their log entries begin with the class name
 * without its namespace.
 */
#include "ui/tutorial/FakeTutorialScreens.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(fake::SystemInventoryController);
ENGINE_COMPONENT(fake::SystemHeroController);
ENGINE_COMPONENT(fake::SystemSkillTreeController);
ENGINE_COMPONENT(fake::SummonController);
ENGINE_COMPONENT(fake::SelectMapController);
ENGINE_COMPONENT(fake::WindowStageController);
