#pragma once
// Whole seconds since a stored time stamp, measured between UTC instants, so a change of the device's zone
// moves no count-down. A stamp that lies ahead of now counts as no time elapsed; none for an empty or
// unreadable stamp.
#include <cstdint>
#include <optional>
#include <string_view>

#include "services/Clock.h"

namespace meta_time {

std::optional<int64_t> ElapsedSeconds(std::string_view stamp, const services::Clock& clock);

}  // namespace meta_time
