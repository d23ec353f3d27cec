/*
 * Hashes component fields through a streaming XXH3 state and looks up, by class, the function that
 * feeds a component's fields into such a hash; the catalogue's functions are registered once, on
 * first use.
 */
#include "Tools/Playtest/ComponentDigests.h"

#include <xxhash.h>

namespace Playtest {

Digest::Digest() : _state(XXH3_createState()) {
    XXH3_64bits_reset(_state.get());
}

Digest::~Digest() = default;

void Digest::Free::operator()(XXH3_state_s* state) const {
    XXH3_freeState(state);
}

void Digest::Bytes(const void* data, size_t size) {
    XXH3_64bits_update(_state.get(), data, size);
}

// Reading the value leaves the state as it is, so more pieces can follow.
uint64_t Digest::value() const {
    return XXH3_64bits_digest(_state.get());
}

const ComponentDigests& ComponentDigests::catalogue() {
    static const ComponentDigests digests = [] {
        ComponentDigests made;
        AddCatalogueDigests(made);
        return made;
    }();
    return digests;
}

const ComponentDigests::Function* ComponentDigests::Find(std::type_index type) const {
    const auto found = _functions.find(type);
    return found == _functions.end() ? nullptr : &found->second;
}

} // namespace Playtest
