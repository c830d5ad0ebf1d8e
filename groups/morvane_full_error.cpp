// Groups, wrong on some inputs: the reference's single pass without the padded-group
// case, so a prefix whose largest requirement exceeds its length records nothing and
// answers can come out below the true ones, never above.
#include <algorithm>
#include <iostream>
#include <vector>

#include "groups_io.hpp"

int main() {
    open_streams("morvane_full_error");
    const int n = read_people();
    const std::vector<int> a = read_sorted_requirements(n);
    require_positive(a);

    const int UNREACHED = -1000000007;
    std::vector<int> best_by_groups(n + 1, 0);
    std::vector<int> max_groups(n + 1, UNREACHED);
    max_groups[0] = 0;
    for (int i = 1; i <= n; ++i) {
        const int c = a[i - 1];
        if (c <= i) {
            max_groups[i] = max_groups[i - c] + 1;
            const int g = n - i + max_groups[i];
            best_by_groups[g] = std::max(best_by_groups[g], i);
        }
        max_groups[i] = std::max(max_groups[i - 1], max_groups[i]);
    }
    answer_by_table(best_by_groups, n);
    return 0;
}
