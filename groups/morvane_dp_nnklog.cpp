// Groups by an exact table over every prefix of the sorted requirements and every group
// count up to the largest query: the last group of a cut into consecutive stretches
// satisfies its members whose requirement is at most its length. Reads all queries
// first. O(max_k n^2 log n) time, (max_k + 1)(n + 1) ints.
#include <algorithm>
#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "groups_io.hpp"

int main() {
    open_streams("morvane_dp_nnklog");
    const int n = read_people();
    const std::vector<int> c = read_sorted_requirements(n);
    int q = 0;
    std::cin >> q;
    std::vector<int> queries(std::max(q, 0));
    int max_k = 2;
    for (int t = 0; t < q; ++t) {
        std::cin >> queries[t];
        // A row below 0 does not exist; rows 0..k must stay countable in 32 bits.
        if (queries[t] < 0 || queries[t] == INT_MAX)
            refuse("query " + std::to_string(t + 1) + ": k must be from 0 to 2147483646, got " +
                   std::to_string(queries[t]));
        max_k = std::max(max_k, queries[t]);
    }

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
