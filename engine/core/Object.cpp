#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
std::vector<Ref<Object>> autoreleased;
}  // namespace

void Object::release() {
    if (--references_ == 0) delete this;
}

void Object::autorelease() {
    autoreleased.emplace_back(this);
}

void releaseAutoreleased() {
    // Destructors may make objects of their own.
    while (!autoreleased.empty()) std::exchange(autoreleased, {});
}

}  // namespace engine
