// Range minimum gap by Mo's order: queries sorted by the block of their left end
// (blocks of k positions), then by right end; one window moves between them, keeping
// its values in an ordered set and the gaps between value neighbours in another.
// O((n^2 / k + k q) log n) time.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

#include "checked_io.hpp"
#include "skeleton.hpp"

const int k = 800;  // the block size of the query order
int n, q;
std::set<int> num;
std::set<int> diffs;
// Gaps are at most n - 1; solve grows the table when n is larger than its start size.
std::vector<int> cnt_diffs(100001);

bool cmp(const std::vector<int>& x, const std::vector<int>& y) {
    if (x[0] / k != y[0] / k) return x[0] < y[0];
    return x[1] < y[1];
}

namespace {

// The padded n must still fit in an int.
constexpr int max_n = 2147483647 / k * k;

}  // namespace

void solve() {
    n = read<int>({"n"});
    q = read<int>({"q"});
    if (n < 1 || n > max_n) refuse("n must be from 1 to " + std::to_string(max_n));
    if (q < 0) refuse("q must not be negative");
    const int n0 = n;
    // The values and the queries are stored as they are read, and the tables sized from n
    // made only once its values are in: an n or q that the input does not back takes no
    // memory.
    std::vector<int> a;
    for (int i = 0; i < n0; ++i) a.push_back(read<int>({"value", i + 1, n0}));
    a.reserve(static_cast<std::size_t>(n) + static_cast<std::size_t>(k));
    {
        // A repeated value would be taken out of the window twice.
        std::vector<char> seen(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < n0; ++i) {
            if (a[i] < 1 || a[i] > n0 || seen[a[i]]) refuse("the values must be a permutation of 1..n");
            seen[a[i]] = 1;
        }
    }
    if (n0 > static_cast<int>(cnt_diffs.size())) cnt_diffs.resize(n0);
    while (n % k != 0) {
        a.push_back(n + 1);
        ++n;
    }

    std::vector<std::vector<int>> queries;
    for (int i = 0; i < q; ++i) {
        const Item query{"query", i + 1, q};
        queries.emplace_back(3);
        queries[i][0] = read<int>(query);
        queries[i][1] = read<int>(query);
        // Only positions 1..n0 hold values; l > r would take out values never added.
        if (queries[i][0] < 1 || queries[i][1] > n0 || queries[i][0] > queries[i][1])
            refuse("every query needs 1 <= l <= r <= n");
        queries[i][0] -= 1;
        queries[i][2] = i;
        queries[i][1] -= 1;
    }
    std::sort(queries.begin(), queries.end(), cmp);

    auto countGap = [](int g) {
        if (++cnt_diffs[g] == 1) diffs.insert(g);
    };
    auto uncountGap = [](int g) {
        if (--cnt_diffs[g] == 0) diffs.erase(g);
    };
    auto addValue = [&](int x) {
        const auto it = num.insert(x).first;
        if (num.size() == 1) return;
        if (it == num.begin()) {
            countGap(*std::next(it) - x);
        } else if (std::next(it) == num.end()) {
            countGap(x - *std::prev(it));
        } else {
            const int prev = *std::prev(it), next = *std::next(it);
            uncountGap(next - prev);
            countGap(next - x);
            countGap(x - prev);
        }
    };
    auto removeValue = [&](int x) {
        const auto it = num.find(x);
        if (num.size() == 1) {
            num.erase(it);
            return;
        }
        if (it == num.begin()) {
            uncountGap(*std::next(it) - x);
        } else if (std::next(it) == num.end()) {
            uncountGap(x - *std::prev(it));
        } else {
            const int prev = *std::prev(it), next = *std::next(it);
            countGap(next - prev);
            uncountGap(next - x);
            uncountGap(x - prev);
        }
        num.erase(it);
    };

    std::vector<int> ans(q);
    int curL = 0, curR = 0;
    addValue(a[0]);
    // Above every real gap: it answers only a one-value window.
    diffs.insert(n);
    for (const std::vector<int>& query : queries) {
        const int l = query[0], r = query[1], i = query[2];
        while (l < curL) addValue(a[--curL]);
        while (curR < r) addValue(a[++curR]);
        while (curR > r) removeValue(a[curR--]);
        while (curL < l) removeValue(a[curL++]);
        ans[i] = *diffs.begin();
    }
    for (int i = 0; i < q; ++i) std::cout << ans[i] << '\n';
}
