/*
 * Counts the heap's bytes, the scene's objects and the orcs among them, and throws once they have
 * grown too far from a first reading. That reading is taken at the first check after the warm-up
 * and then kept, so slow growth adds up against it and is not forgiven from check to check.
 */
#include "soak/MemoryGauge.h"

#include "engine/Application.h"
#include "engine/core/Error.h"
#include "engine/scene/Scene.h"
#include "simulation/orc/Orc.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace tuskhold::soak {
namespace {

/// By then the popups have been opened, and their glyphs made.
constexpr double WarmUpSeconds = 600;

constexpr std::int64_t ObjectsPerOrc = 20;
constexpr std::int64_t SpareObjects = 1000;
constexpr std::int64_t BytesPerObject = 1200;
constexpr std::int64_t SpareBytes = 1'000'000;

std::int64_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // mallinfo2 counts the blocks in use within its arenas apart from those mapped on their own,
    // so both are added.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

} // namespace

MemoryGauge::Reading MemoryGauge::Reading::Take() {
    Reading reading{.heapBytes = HeapBytes()};
    for (SceneObject* root : TheScene().Roots()) {
        root->Visit([&reading](const SceneObject& object) {
            ++reading.objects;
            reading.orcs += object.Get<Orc>() != nullptr ? 1 : 0;
        });
    }
    return reading;
}

std::string MemoryGauge::Check() {
    const Reading now = Reading::Take();
    const auto describe = [](const Reading& reading) {
        return fmt::format("{} KiB, {} objects, {} orcs", reading.heapBytes / 1024, reading.objects, reading.orcs);
    };
    if (!warm && App().Time().now >= WarmUpSeconds) {
        warm = now;
    }
    if (warm) {
        const std::int64_t newObjects = now.objects - warm->objects;
        // With 100 new orcs, 1000 + 20 * 100 = 3000 new objects are allowed, and 3000 new objects
        // allow the heap 1,000,000 + 1200 * 3000 = 4,600,000 more bytes.
        if (newObjects > SpareObjects + (ObjectsPerOrc * (now.orcs - warm->orcs)) ||
            now.heapBytes - warm->heapBytes > SpareBytes + (BytesPerObject * newObjects)) {
            throw Error("memory keeps growing: from {} to {}", describe(*warm), describe(now));
        }
    }
    return describe(now);
}

} // namespace tuskhold::soak
