#pragma once
// The size class of a unit; it selects the path-finding grid that serves the unit.

namespace Framework::PathFinding {

enum class AgentLayer { SMALL = 0, MEDIUM = 1, LARGE = 2 };

}  // namespace Framework::PathFinding
