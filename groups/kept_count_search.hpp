// The search that morvane_nqlog and morvane_nqlog_greedy share: per query, a binary
// search for the largest count of smallest requirements kept while the others are
// replaced by 1, each candidate tested by the program's own all_happy.
#pragma once

#include <iostream>
#include <vector>

#include "checked_io.hpp"
#include "groups_io.hpp"

int n;
std::vector<int> c;

// Whether the trial list v (length n) splits into at least k groups, everybody satisfied.
bool all_happy(std::vector<int> v, int k);

int get_ans(int k) {
    int lo = 0, hi = n + 1;
    if (hi <= 1) return 0;
    while (lo + 1 < hi) {
        const int kept_count = lo + (hi - lo) / 2;
        std::vector<int> trial_values(n - kept_count, 1);
        trial_values.insert(trial_values.end(), c.begin(), c.begin() + kept_count);
        if (all_happy(trial_values, k)) {
            lo = kept_count;
        } else {
            hi = kept_count;
        }
    }
    return lo;
}

inline int kept_count_main() {
    open_streams();
    n = read_people();
    c = read_sorted_requirements(n);
    require_positive(c);
    const int q = read<int>({"q"});
    for (int t = 0; t < q; ++t) {
        const int k = read<int>({"query", t + 1, q});
        std::cout << get_ans(k) << '\n';
    }
    return 0;
}
