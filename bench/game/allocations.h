#pragma once

#include <cstddef>

namespace bench {

// Heap allocations made by the whole benchmark program so far.
std::size_t allocations();

}  // namespace bench
