// Range minimum gap by sorting a fresh copy of the whole array per query.
// O(q (n + m log m)) time for ranges of m values; memory two arrays of n ints.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "checked_input.hpp"
#include "skeleton.hpp"

void solve() {
    int n = 0, q = 0;  // stay 0 when the input ends early
    std::cin >> n >> q;
    if (n < 0) refuse_input("korrin_n2log", "n must not be negative");
    std::vector<int> a(n);
    for (int& value : a) std::cin >> value;
    for (int i = 0; i < q; ++i) {
        std::vector<int> copy = a;
        int l = 0, r = 0;  // stay 0, and are refused, when the input ends early
        std::cin >> l >> r;
        // Ends outside 1..n (or l > r) would sort outside the copy.
        if (l < 1 || r > n || l > r)
            refuse_input("korrin_n2log", "query " + std::to_string(i + 1) + " needs 1 <= l <= r <= n");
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
