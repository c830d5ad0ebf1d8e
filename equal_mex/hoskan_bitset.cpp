// Equal MEX in O(n^2 (n + 158)): the MEX of every range afresh, on a bit set of the
// values 0..5049.
#include <bitset>
#include <cstddef>
#include <iostream>

#include "checked_io.hpp"
#include "equal_mex.hpp"

long long n;
long long prr[5050], qrr[5050];
std::bitset<5050> bx;  // scratch of get_mex: set bits are the values not seen yet

// The MEX of the values in [first, last), each of them in 0..5049.
long long get_mex(const long long* first, const long long* last) {
    bx.set();
    bx.reset(0);
    for (; first != last; ++first) bx.reset(static_cast<std::size_t>(*first));
    // The standard bit set offers no portable access to its words: bit by bit, which
    // stops at the MEX, at most one past the length of the run.
    for (std::size_t bit = 0; bit < bx.size(); ++bit)
        if (bx[bit]) return static_cast<long long>(bit);
    return 5050;  // the run holds all of 1..5049
}

long long solve() {
    long long count = 0;
    for (long long l = 0; l < n; ++l)
        for (long long r = l + 1; r <= n; ++r)
            if (get_mex(prr + l, prr + r) == get_mex(qrr + l, qrr + r)) count += 1;
    return count;
}

int main() {
    read_test<5049>(n, prr, qrr, "n must be at most 5049: the bit set holds the values 0..5049");
    if (!values_within(n, prr, qrr, 0, 5049)) refuse("every value must lie in 0..5049, the bits of its set");
    std::cout << solve() << std::endl;
    return 0;
}
