// Range minimum gap by Mo's order along a Hilbert curve: queries visited by the key of
// (left end, right end), one window moving between them. One Fenwick tree marks the
// window's values, another counts the gaps between value neighbours; the answer is
// the smallest gap with a non-zero count. O(n sqrt(q) log n + q log q) time.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <vector>

#include "checked_input.hpp"
#include "checked_io.hpp"
#include "fenwick_tree.hpp"
#include "hilbert_order.hpp"
#include "skeleton.hpp"

void solve() {
    const int n = read<int>({"n"}), q = read<int>({"q"});
    // The trees have n + 1 cells.
    if (n < 0 || n == INT_MAX) refuse("n must be from 0 to 2147483646");
    if (q < 0) refuse("q must not be negative");
    const std::vector<int> a = read_values(n);
    std::vector<int> lefts, rights;
    for (int i = 0; i < q; ++i) {
        // l > r would take out positions that never entered the window.
        const auto [l, r] = read_query(i, q, n);
        lefts.push_back(l - 1);
        rights.push_back(r - 1);
    }

    std::vector<std::int64_t> keys(q);
    for (int i = 0; i < q; ++i) keys[i] = hilbertOrder(lefts[i], rights[i], 20, 0);
    std::vector<int> order(q);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) { return keys[x] < keys[y]; });

    FenwickTree cntTree(n + 1), gapTree(n + 1);
    // The neighbours in value order of x, which must be counted in cntTree: 0 and n + 1
    // stand for none.
    auto neighbours = [&](int x, int& prev, int& next) {
        const int s = cntTree.prefixSum(x);
        next = cntTree.kth(s + 1);
        prev = cntTree.kth(s - 1);
    };
    auto addValue = [&](int x) {
        cntTree.add(x, +1);
        int prev, next;
        neighbours(x, prev, next);
        if (prev != 0 && next != n + 1) gapTree.add(next - prev, -1);
        if (next != n + 1) gapTree.add(next - x, +1);
        if (prev != 0) gapTree.add(x - prev, +1);
    };
    auto removeValue = [&](int x) {
        int prev, next;
        neighbours(x, prev, next);
        if (prev != 0 && next != n + 1) gapTree.add(next - prev, +1);
        if (next != n + 1) gapTree.add(next - x, -1);
        if (prev != 0) gapTree.add(x - prev, -1);
        cntTree.add(x, -1);
    };

    std::vector<int> ans(q);
    int curL = 0, curR = -1;
    for (const int j : order) {
        while (curR < rights[j]) addValue(a[++curR]);
        while (curL > lefts[j]) addValue(a[--curL]);
        while (curR > rights[j]) removeValue(a[curR--]);
        while (curL < lefts[j]) removeValue(a[curL++]);
        ans[j] = gapTree.kth(1);
    }
    for (int i = 0; i < q; ++i) std::cout << ans[i] << '\n';
}
