// Random groups tests.
#pragma once

#include <string>
#include <vector>

#include "rng.hpp"

// The test text: n, the requirements, q, then the group counts, one line each.
std::string groups_input(const std::vector<int>& requirements, const std::vector<int>& queries);

// n requirements: most from 1 up to a spread drawn per call, or (one call in three) on
// two neighbouring values; about one in twelve above n, up to 2147483647.
std::vector<int> random_requirements(Rng& rng, int n);

// Random requirements; every k from 1 to n once in random order, then q more drawn
// uniformly from 1..n.
std::string random_groups_test(Rng& rng, int n, int q);
