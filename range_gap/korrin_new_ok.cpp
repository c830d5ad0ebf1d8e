// Range minimum gap by one sweep over the right end. At each position a chain of
// earlier positions with close values (each step at least halves the value window),
// found in a max-tree of the latest position per value, records its gaps in a min-tree
// over left ends; a query is one fold of that tree when the sweep reaches its right
// end. O(n log^2 n + q log n) time, O(n + q) memory.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "checked_input.hpp"
#include "checked_io.hpp"
#include "seg_tree.hpp"

namespace {

constexpr int INF = 1000000228;
constexpr int max_n = (1 << 30) - 1;  // both trees have n + 1 leaves

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    const auto [n, q] = read_counts(max_n);
    const std::vector<int> a = read_values(n);
    const auto queriesByRight = read_queries_by_right(n, q);

    auto larger = [](const int& x, const int& y) { return x < y ? y : x; };
    auto smaller = [](const int& x, const int& y) { return y < x ? y : x; };
    using Combine = std::function<int(const int&, const int&)>;
    SegTree<int, Combine> lastPosTree(n + 1, Combine(larger), -1);
    SegTree<int, Combine> bestGapTree(n + 1, Combine(smaller), INF);
    std::vector<int> ans(q);

    for (int i = 0; i < n; ++i) {
        const int v = a[i];
        // Values v .. hi - 1; v itself is not swept yet.
        for (int hi = n + 1;;) {
            const int j = lastPosTree.query(v, hi);
            if (j == -1) break;
            bestGapTree.update(j, std::abs(a[j] - v));
            hi = v + (a[j] - v + 1) / 2;
        }
        // Values lo .. v - 1.
        for (int lo = 0;;) {
            const int j = lastPosTree.query(lo, v);
            if (j == -1) break;
            bestGapTree.update(j, std::abs(a[j] - v));
            lo = v - (v - a[j] + 1) / 2 + 1;
        }
        lastPosTree.update(v, i);
        for (const auto& [l, index] : queriesByRight[i]) ans[index] = bestGapTree.query(l, i);
    }

    for (int i = 0; i < q; ++i) std::cout << ans[i] << "\n";
    return 0;
}
