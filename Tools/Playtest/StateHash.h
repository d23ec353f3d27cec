#pragma once

#include <cstdint>

class Contexts;

namespace Playtest {

/// A hash of what the game shows of itself, equal for two runs that played the same.
///
/// It covers, in this order:
/// - each context (game, input, meta) by name, then each enabled entity in order of creation: its creation index, and
///   for each component it holds, ascending by index, the component's name and the digest of its fields;
/// - each root scene object (the loaded scenes in load order, then the objects kept across loads) and, depth first,
///   each object below it: its scene, name, own active flag, local position, rotation and scale, and child count.
///
/// Left out because they differ between equal runs or say nothing about the play: object and asset identities,
/// the pools and retained slots of the contexts, and callbacks.
uint64_t StateHash(Contexts& contexts);

} // namespace Playtest
