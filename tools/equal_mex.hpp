// Random equal-MEX tests: two permutations of 1..n in a chosen relation.
#pragma once

#include <string>
#include <vector>

#include "rng.hpp"

// How q relates to p: drawn on its own, equal to p, p reversed, or both drawn with 1
// placed first in one and last in the other.
enum class EqualMexShape { random, same, reversed, one_at_ends };

// The test text: n, then p and q on a line each.
std::string equal_mex_input(const std::vector<int>& p, const std::vector<int>& q);

// Two permutations of 1..n (n >= 1) related as `shape` says.
std::string random_equal_mex_test(Rng& rng, int n, EqualMexShape shape);
