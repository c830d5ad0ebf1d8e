// Groups by binary search over the replaced count: the fewest smallest-first requirements
// to replace by 1 so that the trial list splits into k groups with everybody satisfied.
// O(n log n) per query.
#include <algorithm>
#include <iostream>
#include <vector>

#include "checked_io.hpp"
#include "groups_io.hpp"
#include "skeleton.hpp"

int n;
std::vector<int> a;
int k;

// The most groups the trial list (replaced_count ones, then the n - replaced_count
// smallest requirements) splits into with everybody satisfied, NEG_INF when none.
int check(int replaced_count) {
    std::vector<int> trial_values;
    for (int i = 0; i < replaced_count; ++i) trial_values.push_back(1);
    for (int i = 0; i < n - replaced_count; ++i) trial_values.push_back(a[i]);
    const int NEG_INF = -1000000228;
    std::vector<int> t(n + 1, NEG_INF);
    t[0] = 0;
    for (int i = 1; i <= n; ++i) {
        const int x = trial_values[i - 1];
        if (x <= i) t[i] = std::max(t[i], t[i - x] + 1);
        if (i != n) t[i] = std::max(t[i], t[i - 1]);
    }
    return t[n];
}

void solve() {
    n = read_people();
    a = read_sorted_requirements(n);
    require_positive(a);
    const int q = read<int>({"q"});
    for (int query = 0; query < q; ++query) {
        const int this_k = read<int>({"query", query + 1, q});
        k = this_k;
        int lo = 0, hi = n, res = n;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (check(mid) < k) {
                lo = mid + 1;
            } else {
                res = mid;
                hi = mid - 1;
            }
        }
        std::cout << n - res << '\n';
    }
}
