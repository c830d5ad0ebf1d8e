// Promotion cost by trying every number p of units paid at the offer price: p paid
// units yield p + p / m, the rest of the n units is bought at b. O(n) time, no memory.
#include <iostream>

#include "checked_io.hpp"
#include "promotion.hpp"
#include "skeleton.hpp"

void solve() {
    const long long a = read<long long>({"a"}), b = read<long long>({"b"});
    const long long n = read<long long>({"n"}), m = read<long long>({"m"});
    long long best_cost = 1000000000000000000;  // what n < 0 prints
    if (n >= 0) {
        if (m == 0) refuse("m = 0: the scan divides by m (the offer needs m >= 1)");
        long long offer_sum = 0;  // paid_on_offer * a
        for (long long paid_on_offer = 0;; ++paid_on_offer) {
            long long rest = wrap_sub(n, wrap_add(paid_on_offer, paid_on_offer / m));
            if (rest < 0) rest = 0;
            const long long cost = wrap_add(offer_sum, wrap_mul(rest, b));
            // The first candidate is always taken: a least cost can exceed the start value.
            if (paid_on_offer == 0 || cost < best_cost) best_cost = cost;
            if (paid_on_offer == n) break;  // before the step, which could overflow at n = 2^63 - 1
            offer_sum = wrap_add(offer_sum, a);
        }
    }
    std::cout << best_cost << '\n';
}
