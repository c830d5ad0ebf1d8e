// Test probe for the entry shapes: reads a count k, then writes k numbered lines, then
// echoes every further number read, one per line.
#include <iostream>

#include "skeleton.hpp"

void solve() {
    long long k = 0;
    std::cin >> k;
    for (long long i = 1; i <= k; ++i) std::cout << "line " << i << '\n';
    for (long long x; std::cin >> x;) std::cout << x << '\n';
}
