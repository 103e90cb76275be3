/*
 * Holds the parts of Ref that do not depend on its type.
 */
#include "base/Ref.h"

#include "base/Error.h"

namespace base {

Object::~Object() = default;

namespace detail {

std::shared_ptr<Object> adopt(std::unique_ptr<Object> object)
{
    return object;
}

std::shared_ptr<Object> ownerOf(const Object* object)
{
    // An object that no shared_ptr owns gives null here, where shared_from_this would throw.
    return object ? const_cast<Object*>(object)->weak_from_this().lock() : nullptr;
}

void throwEmptyRef(std::source_location origin)
{
    throw Error("An empty reference was used", origin);
}

}  // namespace detail

}  // namespace base
