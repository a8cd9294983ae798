#include "engine/Object.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include "engine/Engine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON_(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON_(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_POISON_(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON_(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {
int FallbackId() {
    static int next = 1 << 30;  // objects made with no engine alive (plain data in tests)
    return next++;
}

// Every object's handle is a small shared block that lives as long as a Ref to the object does, often
// past the engine. A crowd makes and frees them by the tens of thousands, so they come from free lists of
// equal blocks instead of the heap: taking or giving one back is a pointer swap, and the heap is not left
// with thousands of tiny holes to merge when the crowd goes. Each thread keeps its own list (a Ref may be
// dropped on any thread); the blocks are carved from slabs that are never returned, and a free block is
// poisoned under the address sanitizer, so a read through a stale handle is still reported.
template <size_t Size, size_t Align>
class BlockPool {
public:
    static void* Take() {
        if (!free_) Refill();
        Block* b = free_;
        ENGINE_UNPOISON_(b, kStride);
        free_ = b->next;
        return b;
    }
    static void Give(void* p) noexcept {
        auto* b = static_cast<Block*>(p);
        b->next = free_;
        free_ = b;
        ENGINE_POISON_(b, kStride);
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr size_t kAlign = Align > alignof(Block) ? Align : alignof(Block);
    static constexpr size_t kStride =
        ((Size > sizeof(Block) ? Size : sizeof(Block)) + kAlign - 1) & ~(kAlign - 1);
    static_assert(kAlign <= alignof(std::max_align_t), "a slab is aligned for any plain object, no more");
    static constexpr size_t kPerSlab = 256;

    static void Refill() {
        auto* slab = static_cast<unsigned char*>(::operator new(kStride* kPerSlab));
        KeepSlab(slab);
        for (size_t i = kPerSlab; i-- > 0;) Give(slab + i * kStride);
    }
    // The slabs stay listed so that a leak checker sees them reachable after their thread has ended.
    static void KeepSlab(void* slab) {
        static std::mutex lock;
        static auto* slabs = new std::vector<void*>();
        std::lock_guard<std::mutex> hold(lock);
        slabs->push_back(slab);
    }

    static inline thread_local Block* free_ = nullptr;
};

template <class T>
struct HandleAllocator {
    using value_type = T;
    using Pool = BlockPool<sizeof(T), alignof(T)>;

    HandleAllocator() = default;
    template <class U>
    HandleAllocator(const HandleAllocator<U>&) noexcept {}  // NOLINT: rebinding, as allocators do

    T* allocate(size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(Pool::Take());
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n != 1)
            ::operator delete(p);
        else
            Pool::Give(p);
    }
    template <class U>
    bool operator==(const HandleAllocator<U>&) const noexcept {
        return true;
    }
};
}  // namespace

Object::Object() : handle_(std::allocate_shared<detail::Handle>(HandleAllocator<detail::Handle>())) {
    Engine* e = Engine::CurrentOrNull();
    instanceId_ = e ? e->NextInstanceId() : FallbackId();
    handle_->object = this;
}

Object::~Object() {
    handle_->object = nullptr;
}

}  // namespace engine
