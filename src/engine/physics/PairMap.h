#pragma once
// The physics' pair index: a pair key to its pool slot, in one flat array (open addressing, linear
// probing, deletion by shifting the entries after it back), so a crowded field's tens of thousands of
// pairs cost no node each, and dropping them all is one free.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

class PairMap {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;  // no value: the slot is empty

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The value of the key, or kNone.
    uint32_t Find(uint64_t key) const {
        if (slots_.empty()) return kNone;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.value == kNone) return kNone;
            if (s.key == key) return s.value;
        }
    }

    // Sets the key's value (value is not kNone).
    void Set(uint64_t key, uint32_t value) {
        if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.value == kNone) {
                s = {key, value};
                ++size_;
                return;
            }
            if (s.key == key) {
                s.value = value;
                return;
            }
        }
    }

    // Removes the key; false when it was not there.
    bool Erase(uint64_t key) {
        if (slots_.empty()) return false;
        size_t i = Home(key);
        for (;; i = (i + 1) & mask_) {
            if (slots_[i].value == kNone) return false;
            if (slots_[i].key == key) break;
        }
        // Every entry after the hole up to the next empty slot moves back into it unless its home lies
        // cyclically in (hole, entry]: so no entry is ever past an empty slot from its home.
        size_t hole = i;
        for (size_t j = (i + 1) & mask_; slots_[j].value != kNone; j = (j + 1) & mask_) {
            size_t home = Home(slots_[j].key);
            bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (stays) continue;
            slots_[hole] = slots_[j];
            hole = j;
        }
        slots_[hole].value = kNone;
        --size_;
        return true;
    }

    // Empties the map; Release gives its memory back too.
    void Clear() {
        for (Slot& s : slots_) s.value = kNone;
        size_ = 0;
    }
    void Release() {
        std::vector<Slot>().swap(slots_);
        mask_ = 0;
        size_ = 0;
    }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t value = kNone;
    };

    size_t Home(uint64_t key) const {
        // The finaliser of splitmix64: pair keys are two instance ids, far from evenly spread.
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<size_t>(key) & mask_;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        size_ = 0;
        for (const Slot& s : old)
            if (s.value != kNone) Set(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
};

}  // namespace engine::detail
