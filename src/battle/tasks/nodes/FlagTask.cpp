#include "battle/tasks/nodes/FlagTask.h"
