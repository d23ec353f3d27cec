/*
 * Numbers objects from 1 upward, using a counter that each application starts afresh.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/PerApplication.h"

namespace Engine {
namespace {

struct InstanceCounter {
    int last = 0;
};

} // namespace

Object::Object() : _instanceId(++PerApplication<InstanceCounter>().last) {}

} // namespace Engine
