// Groups by an exact table over every prefix of the sorted requirements and every group
// count up to the largest query: the last group of a cut into consecutive stretches
// satisfies its members whose requirement is at most its length. Reads all queries
// first. O(max_k n^2 log n) time, (max_k + 1)(n + 1) ints.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "checked_io.hpp"
#include "groups_io.hpp"

int main() {
    open_streams();
    const int n = read_people();
    const std::vector<int> c = read_sorted_requirements(n);
    const int q = read<int>({"q"});
    std::vector<int> queries;  // grows as read: q alone does not say they are there
    int max_k = 2;
    for (int t = 0; t < q; ++t) {
        const int k = read<int>({"query", t + 1, q});
        // A row below 0 does not exist; rows 0..k must stay countable in 32 bits.
        if (k < 0 || k == INT_MAX)
            refuse("query " + std::to_string(t + 1) + ": k must be from 0 to 2147483646, got " + std::to_string(k));
        queries.push_back(k);
        max_k = std::max(max_k, k);
    }

    // Rows up to the largest k, which no data backs: one query can ask for more than
    // the machine has. Every row is a list of its own, header included.
    need_memory(static_cast<std::uint64_t>(max_k) + 1,
                sizeof(std::vector<int>) + (static_cast<std::uint64_t>(n) + 1) * sizeof(int),
                "the table of (k + 1)(n + 1) ints, k = " + std::to_string(max_k) + ", n = " + std::to_string(n));
    const int UNREACHED = -1000000007;
    std::vector<std::vector<int>> split_table(max_k + 1, std::vector<int>(n + 1, UNREACHED));
    split_table[0][0] = 0;
    for (int i = 1; i <= n; ++i) {
        for (int g = 1; g <= max_k; ++g) {
            for (int m = i - 1; m >= 0; --m) {
                const int l = i - m;  // the last group holds sorted positions m + 1..i
                const int cnt = static_cast<int>(std::upper_bound(c.begin() + m, c.begin() + i, l) - (c.begin() + m));
                split_table[g][i] = std::max(split_table[g][i], split_table[g - 1][m] + cnt);
            }
        }
    }
    for (int k : queries) std::cout << split_table[k][n] << '\n';
    return 0;
}
