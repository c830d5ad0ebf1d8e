// The search that morvane_nqlog and morvane_nqlog_greedy share: per query, a binary
// search for the largest count of smallest requirements kept while the others are
// replaced by 1, each candidate tested by the program's own feasibility test.
// About log2(n + 1) tests per query, each on a trial list of n entries built afresh.
#pragma once

#include <iostream>
#include <vector>

#include "checked_io.hpp"
#include "groups_io.hpp"

// The largest kept count whose trial list (n - m ones, then the m smallest of `sorted`)
// passes all_happy(trial list, k); 0 when none does. all_happy takes the list by value,
// so every test gets a copy of its own.
template <class Test>
int largest_kept_count(const std::vector<int>& sorted, int k, Test all_happy) {
    const int n = static_cast<int>(sorted.size());
    int lo = 0, hi = n + 1;
    if (hi <= 1) return 0;
    while (lo + 1 < hi) {
        const int kept_count = lo + (hi - lo) / 2;
        std::vector<int> trial_values(n - kept_count, 1);
        trial_values.insert(trial_values.end(), sorted.begin(), sorted.begin() + kept_count);
        if (all_happy(trial_values, k)) {
            lo = kept_count;
        } else {
            hi = kept_count;
        }
    }
    return lo;
}

// The whole run: n and the sorted requirements into the program's own n and c, then
// each query answered by get_ans as soon as it is read.
template <class Answer>
int kept_count_main(int& n, std::vector<int>& c, Answer get_ans) {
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
