// Range minimum gap by sorting a fresh copy of the whole array per query.
// O(q (n + m log m)) time for ranges of m values; memory two arrays of n ints.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "checked_io.hpp"
#include "skeleton.hpp"

void solve() {
    const int n = read<int>({"n"}), q = read<int>({"q"});
    if (n < 0) refuse("n must not be negative");
    // Grown as the values are read: an n that the input does not back takes no memory.
    std::vector<int> a;
    for (int i = 0; i < n; ++i) a.push_back(read<int>({"value", i + 1, n}));
    for (int i = 0; i < q; ++i) {
        std::vector<int> copy = a;
        const Item query{"query", i + 1, q};
        int l = read<int>(query), r = read<int>(query);
        // Ends outside 1..n (or l > r) would sort outside the copy.
        if (l < 1 || r > n || l > r) refuse("query " + std::to_string(i + 1) + " needs 1 <= l <= r <= n");
        --l;
        --r;
        std::sort(copy.begin() + l, copy.begin() + r + 1);
        int best = n;  // stands only for l = r: every real gap is at most n - 1
        // The sorted difference is at least 0, but values beyond the contract can make it
        // exceed int; taken in 64 bits, the minimum with best still fits.
        for (int j = l; j <= r - 1; ++j)
            best = static_cast<int>(std::min<std::int64_t>(best, std::int64_t{copy[j + 1]} - copy[j]));
        std::cout << best << '\n';
    }
}
