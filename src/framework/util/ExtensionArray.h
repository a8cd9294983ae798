#pragma once
#include <stdexcept>
#include <vector>

#include "engine/Random.h"

class ExtensionArray {
public:
    // An element at a uniform integer draw in [0, length); the array must not be empty.
    template <class T>
    static const T& RandomElement(const std::vector<T>& array) {
        if (array.empty()) throw std::invalid_argument("RandomElement of an empty array");
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }
};
