// Range minimum gap by one sweep over the right end with a window of WINDOW values and
// positions: per gap d <= WINDOW the latest left end of a pair with that gap, and per
// left end the smallest gap of its pairs at most WINDOW positions long. Exact up to
// n = WINDOW^2 + 3 WINDOW. O(n WINDOW + q log q) time, O(n + q) memory.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <utility>
#include <vector>

#include "checked_input.hpp"

// The whole run of one program. With EARLY_EXIT the gap scan of a right end stops once
// its bucket of queries is answered, which changes only the speed.
template <int WINDOW, bool EARLY_EXIT>
void window_sweep() {
    constexpr int INF = 1000000228;
    const auto [n, q] = read_counts(std::numeric_limits<int>::max());
    const std::vector<int> a = read_values(n);
    std::vector<int> pos(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) pos[a[i]] = i;
    auto queriesByRight = read_queries_by_right(n, q);
    for (auto& bucket : queriesByRight) std::sort(bucket.begin(), bucket.end());

    std::vector<int> best(static_cast<std::size_t>(n) + 1, -1);
    std::vector<int> dp(static_cast<std::size_t>(n) + 1, INF);
    std::vector<int> ans(q);
    const int largest_gap = std::min(WINDOW, n - 1);
    for (int i = 0; i < n; ++i) {
        const int v = a[i];
        // Pairs (pos[w], i) with |v - w| <= WINDOW. Without a branch on pos[w] < i (a
        // coin toss on a random permutation): a later position folds in -1, a no-op.
        auto record = [&](int gap, int p) { best[gap] = std::max(best[gap], p < i ? p : -1); };
        for (int w = std::max(1, v - WINDOW); w < v; ++w) record(v - w, pos[w]);
        const int top = v > n - WINDOW ? n : v + WINDOW;  // v + WINDOW may not fit in an int
        for (int w = v + 1; w <= top; ++w) record(w - v, pos[w]);
        // dp[j] takes dp[j + 1] after its own step; the running minimum is that value.
        for (int j = i - 1, m = dp[i]; j >= std::max(0, i - WINDOW); --j) {
            m = std::min({dp[j], m, std::abs(v - a[j])});
            dp[j] = m;
        }

        const std::vector<std::pair<int, int>>& bucket = queriesByRight[i];
        std::size_t t = 0;
        for (int k = 1; k <= largest_gap; ++k) {
            if (EARLY_EXIT && t == bucket.size()) break;
            for (; t < bucket.size() && best[k] >= bucket[t].first; ++t) ans[bucket[t].second] = k;
        }
        for (; t < bucket.size(); ++t) ans[bucket[t].second] = dp[bucket[t].first];
    }

    for (int j = 0; j < q; ++j) std::cout << ans[j] << '\n';
}
