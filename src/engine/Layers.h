#pragma once
// The layer table: 32 named layers, masks, and the tags in use.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Layer number of a name, -1 for a name the table does not hold.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // Mask of every named layer (unknown names add nothing).
    static int32_t GetMask(const std::vector<std::string>& names);
    static void SetName(int layer, const std::string& name);
    // Resets the table to the engine's defaults.
    static void Reset();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine
