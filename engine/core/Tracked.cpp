#include "engine/core/Tracked.h"

#include <limits>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    Tracked* item = nullptr;
    std::uint32_t generation = 1;
};

class SlotTable {
public:
    SlotTable() { slots_.emplace_back(); }  // slot 0 is never used: it is the null handle

    void Acquire(Tracked* item, std::uint32_t& index, std::uint32_t& generation) {
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[index].item = item;
        generation = slots_[index].generation;
    }

    void Release(std::uint32_t index) {
        Slot& s = slots_[index];
        s.item = nullptr;
        // A slot whose generation would wrap is retired for good, so an old
        // handle can never match a new item.
        if (s.generation == std::numeric_limits<std::uint32_t>::max()) return;
        ++s.generation;
        free_.push_back(index);
    }

    Tracked* Resolve(std::uint32_t index, std::uint32_t generation) const noexcept {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.item : nullptr;
    }

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

SlotTable& Table() {
    // Never destroyed, so items freed during static destruction still find it.
    static SlotTable* table = new SlotTable();
    return *table;
}

}  // namespace

namespace Detail {
Tracked* ResolveSlot(std::uint32_t index, std::uint32_t generation) noexcept {
    return Table().Resolve(index, generation);
}
}  // namespace Detail

Tracked::Tracked() {
    Table().Acquire(this, index_, generation_);
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() noexcept {
    if (!alive_) return;
    alive_ = false;
    Table().Release(index_);
}

}  // namespace Engine
