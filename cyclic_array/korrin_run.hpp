// The 32-bit construction of korrin_overflow and korrin_bug_overflow: no array is held,
// every value is written as it is generated, each followed by a space.
#pragma once

#include <iostream>

// The wrapped length 2(a - b); with t = 1 the run b .. a, then a - 1 down to b + 1.
inline void write_32_bit_answer(int a, int b, int t) {
    const unsigned difference = static_cast<unsigned>(a) - static_cast<unsigned>(b);
    std::cout << static_cast<int>(2 * difference) << '\n';
    if (t != 1) return;
    if (b <= a) {
        for (int x = b;; ++x) {
            std::cout << x << " ";
            if (x == a) break;  // a = 2147483647 too: the run ends at a, never wrapping past it
        }
    }
    // Only above b is a - 1 formed, so it cannot wrap (a = b = -2147483648 writes nothing here).
    if (a > b) {
        for (int x = a - 1; x > b; --x) std::cout << x << " ";
    }
    std::cout << '\n';
}
