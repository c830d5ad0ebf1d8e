// Equal MEX, the reference: for each common MEX value v + 1 the ranges that hold all of
// 1..v in both permutations and neither position of v + 1 are counted from the spans of
// 1..v, in time linear in n.
#include <algorithm>
#include <iostream>

#include "checked_io.hpp"
#include "equal_mex.hpp"

long long n;
long long prr[200200], qrr[200200];
long long posp[200200], posq[200200];  // by value: its 0-based position in p, in q

// The least and greatest positions of the values 1..v in p and in q.
struct Span {
    long long minp, maxp, minq, maxq;
};
Span subr[200200];  // by v

void build() {
    if (n <= 0) return;
    for (long long i = 0; i < n; ++i) {
        posq[qrr[i]] = i;
        posp[prr[i]] = i;
    }
    long long minp = 1000000000, maxp = -1000000000, minq = 1000000000, maxq = -1000000000;
    for (long long v = 1; v <= n; ++v) {
        minp = std::min(minp, posp[v]);
        maxp = std::max(maxp, posp[v]);
        minq = std::min(minq, posq[v]);
        maxq = std::max(maxq, posq[v]);
        subr[v] = {minp, maxp, minq, maxq};
    }
}

// The ranges inside positions first..end - 1. Taken from the two ends rather than a
// length, so that a negative n of any size cannot overflow.
long long ranges_within(long long first, long long end) {
    if (end <= first) return 0;
    const long long length = end - first;
    return length * (length + 1) / 2;
}

long long solve() {
    const long long lo = std::min(posp[1], posq[1]), hi = std::max(posp[1], posq[1]);
    // MEX 1 on both sides: the ranges that avoid both positions of 1.
    long long count = ranges_within(0, lo) + ranges_within(lo + 1, hi) + ranges_within(hi + 1, n);
    count += 1;  // the whole range, MEX n + 1 on both sides
    for (long long v = n > 1 ? n - 1 : 0; v >= 1; --v) {
        // MEX v + 1 on both sides: every position of 1..v inside, neither of v + 1.
        const Span& a = subr[v];
        const Span& b = subr[v + 1];
        long long lp = 0, rp = b.maxp - 1, lq = 0, rq = b.maxq - 1;
        if (a.minp != b.minp) {  // v + 1 stands left of all of 1..v in p
            lp = b.minp + 1;
            rp = n - 1;
        }
        if (a.minq != b.minq) {
            lq = b.minq + 1;
            rq = n - 1;
        }
        const long long left_end_max = std::min(a.minp, a.minq), right_end_min = std::max(a.maxp, a.maxq);
        const long long left_choices = std::max(0LL, left_end_max - std::max(lp, lq) + 1);
        const long long right_choices = std::max(0LL, std::min(rp, rq) - right_end_min + 1);
        count += left_choices * right_choices;
    }
    return count;
}

int main() {
    read_test<200199>(n, prr, qrr, "n must be at most 200199: the tables by value hold 200200 entries");
    if (!values_within(n, prr, qrr, 1, n)) refuse("every value must lie in 1..n");
    build();
    std::cout << solve() << std::endl;
    return 0;
}
