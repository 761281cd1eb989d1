// The fixed order in which a batch iteration sums the gradient over the patterns, so
// that the sums, and so the weights, are the same whatever the number of threads.
//
// The patterns are cut into kFranjas stripes of consecutive patterns (stripe f holds
// patterns f*n/kFranjas up to (f+1)*n/kFranjas, some empty when n is small). Within a
// stripe, pattern j feeds lane (j - first of the stripe) mod kCarriles; each lane sums
// its patterns in order, starting from 0; the stripe's sum is lane 0 + lane 1 + ... +
// lane kCarriles-1, added in that order. The total is 0 + stripe 0 + stripe 1 + ...,
// in order. Every sum is in double.
#pragma once

#include <cstddef>

namespace gradel {

// Stripes of patterns: threads share them out, so at most this many threads help.
inline constexpr unsigned kFranjas = 16;
// Patterns a thread carries through the network side by side.
inline constexpr unsigned kCarriles = 8;

// The first pattern of stripe f out of n.
inline std::size_t inicioFranja(unsigned f, std::size_t n) { return f * n / kFranjas; }

}  // namespace gradel
