// Range minimum gap by one sweep over the right end, with both trees as plain arrays
// (cell 0 the identity, root 1, leaf p at sz + p) and the folds written out: a max-tree
// of the latest position per value finds a chain of close earlier values, each step at
// least halving the window, and a min-tree over left ends keeps their gaps; queries
// are taken sorted by right end. O(n log^2 n + q log q + q log n) time, O(n + q) memory.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <numeric>
#include <vector>

#include "checked_input.hpp"
#include "checked_io.hpp"
#include "skeleton.hpp"

namespace {

constexpr int max_n = (1 << 30) - 1;  // the leaves, more than n, stay a power of two in an int

}  // namespace

void solve() {
    const auto [n, q] = read_counts(max_n);
    const std::vector<int> a = read_values(n);
    std::vector<int> lefts, rights;
    for (int j = 0; j < q; ++j) {
        const auto [l, r] = read_query(j, q, n);
        lefts.push_back(l - 1);
        rights.push_back(r - 1);
    }
    std::vector<int> ans(q), order(q);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) { return rights[x] < rights[y]; });

    std::size_t sz = 1;
    while (sz <= static_cast<std::size_t>(n)) sz *= 2;
    std::vector<int> lastPosTree(2 * sz, -1);
    std::vector<int> bestGapTree(2 * sz, 2000000000);

    // The fold of leaves lo .. hi (both included) of a tree, and a value folded into a
    // leaf, with pick the larger or the smaller of two ints.
    auto fold = [sz](const std::vector<int>& tree, int lo, int hi, auto pick) {
        int left = tree[0], right = tree[0];
        for (std::size_t l = lo + sz, r = hi + 1 + sz; l < r; l /= 2, r /= 2) {
            if (l % 2 == 1) left = pick(left, tree[l++]);
            if (r % 2 == 1) right = pick(tree[--r], right);
        }
        return pick(left, right);
    };
    auto raise = [sz](std::vector<int>& tree, int leaf, int value, auto pick) {
        std::size_t x = leaf + sz;
        tree[x] = pick(tree[x], value);
        for (x /= 2; x >= 1; x /= 2) tree[x] = pick(tree[2 * x], tree[2 * x + 1]);
    };
    auto larger = [](int x, int y) { return x < y ? y : x; };
    auto smaller = [](int x, int y) { return y < x ? y : x; };

    int cursor = 0;
    for (int i = 0; i < n; ++i) {
        const int v = a[i];
        if (v < n) {
            for (int hi = n;;) {
                const int j = fold(lastPosTree, v + 1, hi, larger);
                if (j == -1) break;
                raise(bestGapTree, j, a[j] - v, smaller);
                hi = (a[j] + v - 1) / 2;
                if (hi <= v) break;
            }
        }
        if (v > 0) {
            for (int lo = 0;;) {
                const int j = fold(lastPosTree, lo, v - 1, larger);
                if (j == -1) break;
                raise(bestGapTree, j, v - a[j], smaller);
                lo = (a[j] + v + 2) / 2;
                if (lo >= v) break;
            }
        }
        raise(lastPosTree, v, i, larger);
        for (; cursor < q && rights[order[cursor]] == i; ++cursor) {
            const int index = order[cursor];
            ans[index] = fold(bestGapTree, lefts[index], i, smaller);
        }
    }

    for (int j = 0; j < q; ++j) std::cout << ans[j] << '\n';
}
