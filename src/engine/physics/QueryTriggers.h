#pragma once
// Whether a physics query meets trigger colliders: as the module's queriesHitTriggers setting says
// (true unless changed), always, or never.
namespace engine {

enum class QueryTriggers { UseGlobal = 0, Collide = 1, Ignore = 2 };

}  // namespace engine
