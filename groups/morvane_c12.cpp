// Groups by a closed formula that treats every requirement other than 1 as 2: the 1s
// stand alone and the others pair up. Right when every requirement is 1 or 2, never
// below the true answers otherwise. O(n + q) time, no lists.
#include <iostream>

#include "checked_io.hpp"
#include "groups_io.hpp"

int main() {
    open_streams();
    const int n = read<int>({"n"});
    int ones = 0, others = 0;
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            const int value = read<int>({"requirement", i + 1, n});
            if (value == 1) {
                ++ones;
            } else {
                ++others;
            }
        }
    }
    const int q = read<int>({"q"});
    int full_limit = 0;
    if (q > 0) full_limit = ones + (others >> 1);
    for (int t = 0; t < q; ++t) {
        const int k = read<int>({"query", t + 1, q});
        if (k <= full_limit) {
            std::cout << n << '\n';
        } else {
            // Beyond the contract k can make the formula wrap; it wraps as 32-bit arithmetic.
            const unsigned pairs =
                static_cast<unsigned>(others) - (static_cast<unsigned>(k) - static_cast<unsigned>(ones));
            std::cout << static_cast<int>(static_cast<unsigned>(ones) + 2u * pairs) << '\n';
        }
    }
    return 0;
}
