// Random range-minimum-gap tests: a permutation of 1..n and queries 1 <= l < r <= n.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rng.hpp"

using RangeGapQuery = std::pair<int, int>;  // (l, r), 1-based, both ends included

// The test text: "n q", the values, then one "l r" line per query.
std::string range_gap_input(const std::vector<int>& values, const std::vector<RangeGapQuery>& queries);

// q queries over positions 1..n (n >= 2): a mix of short ranges (length up to
// max(2, short_limit)) and ranges with both ends uniform. With allow_single, about
// one query in eight has l = r.
std::vector<RangeGapQuery> random_queries(Rng& rng, int n, int q, int short_limit = 12, bool allow_single = false);

// A random permutation of 1..n with q random queries.
std::string random_range_gap_test(Rng& rng, int n, int q, bool allow_single = false);
