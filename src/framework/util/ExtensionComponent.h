#pragma once
#include <cstdint>

#include "framework/util/ExtensionLayerMask.h"

namespace engine {
class Component;
}

class ExtensionComponent {
public:
    // The mask with only that layer's bit (the component is not used).
    static int32_t LayerMaskOnly(const engine::Component*, int layer) {
        return ExtensionLayerMask::Bit(layer);
    }
    // Every bit but that layer's.
    static int32_t LayerMaskIgnoreOnly(const engine::Component*, int layer) {
        return ~ExtensionLayerMask::Bit(layer);
    }
};
