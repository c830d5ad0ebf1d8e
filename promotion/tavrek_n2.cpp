// Promotion cost by trying every number u of units taken from the offer: u units are
// u / (m + 1) full groups of m paid units plus u mod (m + 1) paid units; the other
// n - u are bought at b. O(n) time, no memory.
#include <iostream>

#include "checked_io.hpp"
#include "promotion.hpp"
#include "skeleton.hpp"

void solve() {
    const long long a = read<long long>({"a"}), b = read<long long>({"b"});
    const long long n = read<long long>({"n"}), m = read<long long>({"m"});
    long long best_cost = 2000000000000000000;  // what n < 0 prints
    if (n >= 0) {
        // Wraps to -2^63 at m = 2^63 - 1, which still gives q = 0 and r = u.
        const long long group = wrap_add(m, 1LL);
        if (group == 0) refuse("m = -1: the scan divides by m + 1 (the offer needs m >= 1)");
        const long long elsewhere_all = wrap_mul(b, n);
        long long elsewhere_taken = 0;  // offer_units * b
        for (long long offer_units = 0;; ++offer_units) {
            const long long q = offer_units / group, r = offer_units % group;
            const long long offer_price = wrap_add(wrap_mul(a, wrap_mul(m, q)), wrap_mul(a, r));
            const long long cost = wrap_add(offer_price, wrap_sub(elsewhere_all, elsewhere_taken));
            // The first candidate is always taken: a least cost can exceed the start value.
            if (offer_units == 0 || cost < best_cost) best_cost = cost;
            if (offer_units == n) break;  // before the step, which could overflow at n = 2^63 - 1
            elsewhere_taken = wrap_add(elsewhere_taken, b);
        }
    }
    std::cout << best_cost << "\n";
}
