// The fixed order in which a batch iteration sums the gradient over the patterns, so
// that the sums, and so the weights, are the same whatever the number of threads.
//
// The patterns are cut into kFranjas stripes of consecutive patterns (stripe f holds
// patterns f*n/kFranjas up to (f+1)*n/kFranjas, some empty when n is small). Within a
// stripe, pattern j feeds partial sum (j - first of the stripe) mod kParciales; each
// partial sums its patterns in order from 0, and the stripe's sum is partial 0 +
// partial 1 + ..., added in that order. The total is 0 + stripe 0 + stripe 1 + ...,
// in order. Every sum is in double. (The partials are one vector register wide, so
// that a thread adds the products of four patterns at once.)
#pragma once

#include <cstddef>

namespace gradel {

// Stripes of patterns: threads share them out, so at most this many threads help.
inline constexpr unsigned kFranjas = 4;
// Partial sums per stripe.
inline constexpr unsigned kParciales = 4;
// Patterns a thread carries through the network side by side at most, and at least.
inline constexpr unsigned kCarriles = 32;
inline constexpr unsigned kCarrilesMenos = 8;
// Groups whose partial sums are added in one sweep at most.
inline constexpr unsigned kGruposTanda = 2;

// The first pattern of stripe f out of n.
inline std::size_t inicioFranja(unsigned f, std::size_t n) { return f * n / kFranjas; }

}  // namespace gradel
