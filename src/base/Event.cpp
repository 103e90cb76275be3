#include "base/Event.h"

namespace base {

Event::~Event() = default;

}  // namespace base
