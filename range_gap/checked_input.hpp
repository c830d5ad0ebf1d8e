// Reading a range-gap test with the checks that keep every index inside the arrays
// sized from it. Every number goes through the checked layer; the programs that read
// everything first refuse before any answer.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "checked_io.hpp"

// n and q, with 0 <= n <= max_n and q >= 0.
inline std::pair<int, int> read_counts(int max_n) {
    const int n = read<int>({"n"}), q = read<int>({"q"});
    if (n < 0) refuse("n must not be negative");
    if (n > max_n) refuse("n must be at most " + std::to_string(max_n));
    if (q < 0) refuse("q must not be negative");
    return {n, q};
}

// The n values, each in 1..n (values index tables of n + 1 entries). The array grows as
// they are read: an n that the input does not back takes no memory.
inline std::vector<int> read_values(int n) {
    std::vector<int> a;
    for (int i = 0; i < n; ++i) {
        const int value = read<int>({"value", i + 1, n});
        if (value < 1 || value > n) refuse("every value must lie in 1..n");
        a.push_back(value);
    }
    return a;
}

// Query `index` (0-based) of q: its ends, 1-based, with 1 <= l <= r <= n.
inline std::pair<int, int> read_query(int index, int q, int n) {
    const Item item{"query", index + 1, q};
    const int l = read<int>(item), r = read<int>(item);
    if (l < 1 || r > n || l > r) refuse("every query needs 1 <= l <= r <= n");
    return {l, r};
}

// The q queries as (l - 1, input index) pairs in buckets by right end r - 1, each in
// input order.
inline std::vector<std::vector<std::pair<int, int>>> read_queries_by_right(int n, int q) {
    std::vector<std::vector<std::pair<int, int>>> queriesByRight(n);
    for (int j = 0; j < q; ++j) {
        const auto [l, r] = read_query(j, q, n);
        queriesByRight[r - 1].emplace_back(l - 1, j);
    }
    return queriesByRight;
}
