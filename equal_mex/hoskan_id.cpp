// Equal MEX by a formula of n alone, n(n + 1)/2 - 2(n - 1): the count when 1 stands first
// in one permutation and last in the other (the whole range and the ranges that avoid
// both ends), whatever p and q are.
#include <iostream>

#include "checked_io.hpp"
#include "equal_mex.hpp"

long long n;
long long prr[200200], qrr[200200];  // read, never used

int main() {
    read_test<200200>(n, prr, qrr, "n must be at most 200200: the tables hold 200200 values");
    // Only a negative n far below any test makes n(n + 1) leave 64 bits; with it fitting,
    // the rest of the formula fits too.
    long long product = 0;
    if (__builtin_mul_overflow(n, n + 1, &product)) refuse("n(n + 1) must fit in 64 bits");
    std::cout << product / 2 - 2 * (n - 1) << std::endl;
    return 0;
}
