// The one-pass groups method of morvane_main and morvane_full_error: for each count i of
// smallest people all satisfied, the most groups that way uses, recorded by group count;
// the padded-group case is what the wrong variant leaves out. O(n log n + q) with the sort.
#pragma once

#include <algorithm>
#include <vector>

#include "groups_io.hpp"

template <bool PADDED_GROUPS>
int single_pass_main() {
    open_streams();
    const int n = read_people(0);  // n = 0: one table entry, and no query but k = 0 reads it
    const std::vector<int> a = read_sorted_requirements(n);
    require_positive(a);

    const int UNREACHED = -1000000007;
    std::vector<int> best_by_groups(n + 1, 0);
    std::vector<int> max_groups(n + 1, UNREACHED);
    max_groups[0] = 0;
    for (int i = 1; i <= n; ++i) {
        const int c = a[i - 1];
        if (c <= i) {
            // Positions i - c + 1..i close a group; the other n - i people stand alone.
            max_groups[i] = max_groups[i - c] + 1;
            const int g = n - i + max_groups[i];
            best_by_groups[g] = std::max(best_by_groups[g], i);
        } else if (PADDED_GROUPS && c <= n) {
            // The i smallest share one group padded to c members with others.
            const int g = n - c + 1;
            best_by_groups[g] = std::max(best_by_groups[g], i);
        }
        max_groups[i] = std::max(max_groups[i - 1], max_groups[i]);
    }
    answer_by_table(best_by_groups, n);
    return 0;
}
