#include "Engine/Core/Ref.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

#include <vector>

namespace Engine {
namespace {

// Slot 0 is never handed out, and its generation is never 0, so the default id is dead without a special case.
constexpr uint32_t FirstGeneration = 1;

struct SlotTable {
    std::vector<uint32_t> generations{FirstGeneration};
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    // Never destroyed: a static Ref may still be tested while the process exits.
    static SlotTable& slots = *new SlotTable;
    return slots;
}

} // namespace

constinit const uint32_t* ObjectId::_generations = &FirstGeneration;

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        _id.index = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(FirstGeneration);
        ObjectId::_generations = slots.generations.data();
    } else {
        _id.index = slots.free.back();
        slots.free.pop_back();
    }
    _id.generation = slots.generations[_id.index];
}

Tracked::~Tracked() {
    DropReferences();
    Slots().free.push_back(_id.index);
}

void Tracked::DropReferences() {
    _id.generation = ++Slots().generations[_id.index];
}

void Detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    throw Error(wasSet ? fmt::format("A {} was used after it was destroyed.", TypeName(pointerType))
                       : fmt::format("An empty reference to a {} was used.", TypeName(pointerType)));
}

void Detail::ThrowUntracked(const std::type_info& pointerType) {
    throw Error("This {} cannot be referred to: derive its class from Tracked.", TypeName(pointerType));
}

} // namespace Engine
