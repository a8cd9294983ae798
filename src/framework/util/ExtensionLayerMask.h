/*
 * Builds, tests and edits 32-bit layer masks, with Bit as the shared step from layer to bit.
 */
#pragma once
// Layer masks: a layer number selects bit (layer mod 32).
#include <cstdint>

#include "engine/GameObject.h"

class ExtensionLayerMask {
public:
    // Shifting an unsigned 1 lets layer 31 reach the top bit. The masking wraps other numbers: 33
    // selects bit 1 and -1 bit 31.
    static int32_t Bit(int layer) { return static_cast<int32_t>(1u << (static_cast<unsigned>(layer) & 31u)); }
    static bool Contains(int32_t mask, const engine::GameObject* object) {
        // Adding a bit the mask already has leaves it unchanged, which is the test for membership.
        return object && (mask | Bit(object->layer())) == mask;
    }
    static int32_t AddLayer(int32_t mask, int layer) { return mask | Bit(layer); }
    static int32_t RemoveLayer(int32_t mask, int layer) { return mask & ~Bit(layer); }
};
