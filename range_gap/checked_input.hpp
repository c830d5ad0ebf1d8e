// Reading a range-gap test with the checks that keep every index inside the arrays
// sized from it. A refusal names the program, goes to standard error and ends the run
// with status 1; the programs that read everything first refuse before any answer.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

[[noreturn]] inline void refuse_input(const char* program, const std::string& message) {
    std::cerr << program << ": " << message << '\n';
    std::exit(1);
}

// n and q, with 0 <= n <= max_n and q >= 0.
inline std::pair<int, int> read_counts(const char* program, int max_n) {
    int n = 0, q = 0;
    std::cin >> n >> q;
    if (n < 0) refuse_input(program, "n must not be negative");
    if (n > max_n) refuse_input(program, "n must be at most " + std::to_string(max_n));
    if (q < 0) refuse_input(program, "q must not be negative");
    return {n, q};
}

// The n values, each in 1..n (values index tables of n + 1 entries). A value missing
// from the input reads as 0 and is refused too.
inline std::vector<int> read_values(const char* program, int n) {
    std::vector<int> a(n);
    for (int& value : a) {
        std::cin >> value;
        if (value < 1 || value > n) refuse_input(program, "every value must lie in 1..n");
    }
    return a;
}

// One query's ends, 1-based, with 1 <= l <= r <= n.
inline std::pair<int, int> read_query(const char* program, int n) {
    int l = 0, r = 0;
    std::cin >> l >> r;
    if (l < 1 || r > n || l > r) refuse_input(program, "every query needs 1 <= l <= r <= n");
    return {l, r};
}

// The q queries as (l - 1, input index) pairs in buckets by right end r - 1, each in
// input order.
inline std::vector<std::vector<std::pair<int, int>>> read_queries_by_right(const char* program, int n, int q) {
    std::vector<std::vector<std::pair<int, int>>> queriesByRight(n);
    for (int j = 0; j < q; ++j) {
        const auto [l, r] = read_query(program, n);
        queriesByRight[r - 1].emplace_back(l - 1, j);
    }
    return queriesByRight;
}
