// Range minimum gap by splitting the queries by length. A short range is sorted and
// its answer remembered for repeats; long ranges are answered by one backward sweep
// that keeps, for every gap up to MAX_SCAN_GAP, the nearest right end of a pair with
// that gap. Slow on purpose: the sweep probes 2 * MAX_SCAN_GAP values per position.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checked_io.hpp"

constexpr int MAX_N = 400005;       // capacity of a and pos
constexpr int MAX_Q = 1000010;      // capacity of res
constexpr int SHORT_LIMIT = 300;    // r - l above it (more than 301 positions) is long
constexpr int MAX_SCAN_GAP = 1339;  // above (n - 1) / 301 for every n within the capacity

int a[MAX_N];  // 0-based values, a_i - 1
int pos[MAX_N];
int res[MAX_Q];
int nearest[MAX_SCAN_GAP + 1];

int main() {
    std::cin.tie(nullptr);
    std::ios::sync_with_stdio(false);

    const int n = read<int>({"n"}), q = read<int>({"q"});
    if (n < 1 || n > MAX_N) refuse("n must be from 1 to " + std::to_string(MAX_N));
    if (q < 0 || q > MAX_Q) refuse("q must be from 0 to " + std::to_string(MAX_Q));
    for (int i = 0; i < n; ++i) {
        a[i] = read<int>({"value", i + 1, n});
        if (a[i] < 1 || a[i] > n) refuse("every value must lie in 1..n");
        a[i] -= 1;
    }
    for (int i = 0; i < n; ++i) pos[a[i]] = i;
    std::fill(res, res + MAX_Q, n + 10);

    std::map<std::pair<int, int>, int> memo;
    std::vector<std::vector<std::pair<int, int>>> queriesByLeft(n);
    for (int i = 0; i < q; ++i) {
        const Item query{"query", i + 1, q};
        int l = read<int>(query), r = read<int>(query);
        // l > r is answered as an empty range, but every end must index the array.
        if (l < 1 || l > n || r < 1 || r > n) refuse("every query end must lie in 1..n");
        --l;
        --r;
        if (const auto found = memo.find({l, r}); found != memo.end()) {
            res[i] = found->second;
        } else if (r - l > SHORT_LIMIT) {
            queriesByLeft[l].emplace_back(r, i);
        } else {
            std::vector<int> sorted;
            for (int j = l; j <= r; ++j) sorted.push_back(a[j]);
            std::sort(sorted.begin(), sorted.end());
            int m = 2147483647;
            for (std::size_t j = 1; j < sorted.size(); ++j) m = std::min(m, sorted[j] - sorted[j - 1]);
            res[i] = m;
            memo[{l, r}] = m;
        }
    }

    std::fill(nearest, nearest + MAX_SCAN_GAP + 1, n);
    for (int l = n - 1; l >= 0; --l) {
        const int v = a[l];
        for (int d = 1; d <= MAX_SCAN_GAP; ++d) {
            for (const int w : {v - d, v + d})
                if (w >= 0 && w < n && pos[w] > l) nearest[d] = std::min(nearest[d], pos[w]);
        }
        for (const auto& [r, idx] : queriesByLeft[l]) {
            for (int d = 1; d <= MAX_SCAN_GAP; ++d) {
                if (nearest[d] <= r) {
                    res[idx] = std::min(res[idx], d);
                    break;
                }
            }
        }
    }

    for (int i = 0; i < q; ++i) std::cout << res[i] << "\n";
    return 0;
}
