// What the equal-MEX programs share: reading the test into their fixed tables and
// refusing input that would index outside them.
#pragma once

#include <cstddef>

#include "checked_io.hpp"

// Reads n, then p_1..p_n into p[0..n - 1], then q_1..q_n into q[0..n - 1]; nothing after
// n when n <= 0. An n above max_n is refused before any value is read.
template <long long max_n, std::size_t N>
void read_test(long long& n, long long (&p)[N], long long (&q)[N], const char* capacity) {
    static_assert(max_n <= static_cast<long long>(N), "the tables must hold max_n values");
    n = read<long long>({"n"});
    if (n > max_n) refuse(capacity);
    for (long long i = 0; i < n; ++i) p[i] = read<long long>({"value", i + 1, n});
    // q's values carry its letter, so that a test cut in q is not taken for one cut in p.
    for (long long i = 0; i < n; ++i) q[i] = read<long long>({"q value", i + 1, n});
}

// True when every value read into p and q lies in lo..hi.
template <std::size_t N>
bool values_within(long long n, const long long (&p)[N], const long long (&q)[N], long long lo, long long hi) {
    for (long long i = 0; i < n; ++i)
        if (p[i] < lo || p[i] > hi || q[i] < lo || q[i] > hi) return false;
    return true;
}
