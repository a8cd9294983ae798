/*
 * Registers the sliding board and its close method by name.
 */
#include "ui/widgets/MillstoneController.h"

ENGINE_COMPONENT(MillstoneController);
ENGINE_METHOD(MillstoneController, OnclickClose);
