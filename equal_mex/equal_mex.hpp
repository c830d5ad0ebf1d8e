// What the equal-MEX programs share: reading the test into their fixed tables and
// refusing input that would index outside them.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <iostream>

// Nothing has been written to standard output when a program refuses.
[[noreturn]] inline void refuse(const char* program, const char* reason) {
    std::cerr << program << ": " << reason << '\n';
    std::exit(1);
}

// Reads n, then p_1..p_n into p[0..n - 1], then q_1..q_n into q[0..n - 1]; nothing after
// n when n <= 0. An n above max_n is refused before any value is read.
template <long long max_n, std::size_t N>
void read_test(const char* program, long long& n, long long (&p)[N], long long (&q)[N], const char* capacity) {
    static_assert(max_n <= static_cast<long long>(N), "the tables must hold max_n values");
    std::cin >> n;
    if (n > max_n) refuse(program, capacity);
    for (long long i = 0; i < n; ++i) std::cin >> p[i];
    for (long long i = 0; i < n; ++i) std::cin >> q[i];
}

// True when every value read into p and q lies in lo..hi.
template <std::size_t N>
bool values_within(long long n, const long long (&p)[N], const long long (&q)[N], long long lo, long long hi) {
    for (long long i = 0; i < n; ++i)
        if (p[i] < lo || p[i] > hi || q[i] < lo || q[i] > hi) return false;
    return true;
}
