// What the groups programs share: reading the people and their sorted requirements, and
// answering the queries from a table of answers by group count, with the orderly stop on
// input that would make a program index outside its lists.
#pragma once

#include <algorithm>
#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "checked_io.hpp"

// The set-up of the programs with a main of their own: unsynced streams, both untied.
inline void open_streams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
}

// n from `least` up, with n + 1 table entries still indexable by a 32-bit integer.
inline int read_people(int least = 1) {
    const int n = read<int>({"n"});
    if (n < least || n == INT_MAX)
        refuse("n must be from " + std::to_string(least) + " to 2147483646, got " + std::to_string(n));
    return n;
}

// The n requirements in input order, sorted ascending. The list grows as they are read:
// n alone does not say they are there.
inline std::vector<int> read_sorted_requirements(int n) {
    std::vector<int> requirements;
    for (int i = 0; i < n; ++i) requirements.push_back(read<int>({"requirement", i + 1, n}));
    std::sort(requirements.begin(), requirements.end());
    return requirements;
}

// For the programs whose tables are indexed by a prefix length minus a requirement.
inline void require_positive(const std::vector<int>& sorted_requirements) {
    if (!sorted_requirements.empty() && sorted_requirements.front() < 1)
        refuse("every requirement must be at least 1, got " + std::to_string(sorted_requirements.front()));
}

// Suffix maximum over the records by group count, then each query answered from it as
// soon as it is read. A query outside 0..n would read outside the table.
inline void answer_by_table(std::vector<int>& best_by_groups, int n) {
    for (int j = n - 1; j >= 0; --j) best_by_groups[j] = std::max(best_by_groups[j], best_by_groups[j + 1]);
    const int q = read<int>({"q"});
    for (int t = 0; t < q; ++t) {
        const int k = read<int>({"query", t + 1, q});
        if (k < 0 || k > n) refuse("query " + std::to_string(t + 1) + ": k must lie in 0..n, got " + std::to_string(k));
        std::cout << best_by_groups[k] << '\n';
    }
}
