// The folds of a cross-validation: which patterns each run holds out, fixed by a
// seed and, for class targets, with every class spread evenly over the folds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lormi {

// The fold (0 to k-1) of each of 'n' patterns. With 'clases' (one per pattern),
// each class is shuffled apart and dealt over the folds in turn, carrying on where
// the last class stopped, so every fold keeps the classes' proportions and the
// fold sizes differ by one at most; without, all the patterns are shuffled as one.
// The same seed gives the same folds on every machine.
std::vector<std::size_t> repartePliegues(std::size_t n, std::size_t k, std::uint32_t semilla,
                                         const std::optional<std::vector<std::size_t>>& clases);

}  // namespace lormi
