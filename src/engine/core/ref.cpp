#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// Slot 0 stands for "none" and is the whole table until the first object is tracked, so a Ref read during static
// initialisation finds nothing rather than a null table.
Tracked::Slot initialTable[1] = {};

struct SlotTable {
    std::vector<Tracked::Slot> slots{Tracked::Slot{nullptr, 0}};
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : name;
}

}  // namespace

Tracked::Slot* Tracked::slots_ = initialTable;

Tracked::Tracked() {
    SlotTable& table = Table();
    if (!table.free.empty()) {
        slot_ = table.free.back();
        table.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({nullptr, 1});
    }
    table.slots[slot_].target = this;
    slots_ = table.slots.data();
}

Tracked::~Tracked() {
    SlotTable& table = Table();
    Slot& slot = table.slots[slot_];
    slot.target = nullptr;
    // A new generation, so that every Ref taken before reads as empty even once the slot is used again.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    table.free.push_back(slot_);
}

void Tracked::ThrowEmpty(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty reference of type " + Demangled(pointerType.name()));
}

}  // namespace dravelin
