// Groups, wrong on some inputs: the reference's method in two passes, the second one
// recording each closing case with the carried table entry, which can count groups the
// closing person does not close; answers can come out above the true ones, never below.
#include <algorithm>
#include <iostream>
#include <vector>

#include "checked_io.hpp"
#include "groups_io.hpp"
#include "skeleton.hpp"

void solve() {
    const int n = read_people(0);  // n = 0: one table entry, and no query but k = 0 reads it
    const std::vector<int> a = read_sorted_requirements(n);
    require_positive(a);

    const int NEG_INF = -1000000228;
    std::vector<int> max_groups(n + 1, NEG_INF);
    max_groups[0] = 0;
    for (int i = 1; i <= n; ++i) {
        const int c = a[i - 1];
        const int candidate = c <= i ? max_groups[i - c] + 1 : max_groups[i];
        max_groups[i] = std::max(max_groups[i - 1], candidate);
    }

    std::vector<int> best_by_groups(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const int c = a[i - 1];
        int g;
        if (c <= i) {
            g = n - i + max_groups[i];
        } else if (c <= n) {
            g = n + 1 - c;
        } else {
            continue;
        }
        best_by_groups[g] = std::max(best_by_groups[g], i);
    }
    answer_by_table(best_by_groups, n);
}
