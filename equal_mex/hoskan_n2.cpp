// Equal MEX in O(n^2): one left end at a time, the right end moves on while the two
// running MEX values only climb.
#include <algorithm>
#include <iostream>

#include "checked_io.hpp"
#include "equal_mex.hpp"

long long n;
long long prr[200200], qrr[200200];
bool usedp[200200], usedq[200200];  // by value: seen in p[l..r], in q[l..r]

long long solve() {
    long long count = 0;
    if (n <= 0) return 0;
    for (long long l = 0; l < n; ++l) {
        // Flag n + 1 is never set, so each walk stops there at the latest.
        std::fill(usedp, usedp + n + 1, false);
        std::fill(usedq, usedq + n + 1, false);
        long long mexp = 1, mexq = 1;
        for (long long r = l; r < n; ++r) {
            usedp[prr[r]] = true;
            usedq[qrr[r]] = true;
            while (usedp[mexp]) ++mexp;
            while (usedq[mexq]) ++mexq;
            if (mexp == mexq) count += 1;
        }
    }
    return count;
}

int main() {
    read_test<200198>(n, prr, qrr, "n must be at most 200198: the MEX walk reads flag n + 1 of 200200");
    if (!values_within(n, prr, qrr, 1, n)) refuse("every value must lie in 1..n");
    std::cout << solve() << std::endl;
    return 0;
}
