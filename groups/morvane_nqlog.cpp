// Groups by binary search over the kept count: O(n log n) per query, each test a
// max_groups table over the trial list, carried forward at every position but the last.
#include <algorithm>
#include <vector>

#include "checked_io.hpp"
#include "kept_count_search.hpp"

int n;               // the number of people: the length of every trial list
std::vector<int> c;  // the requirements, sorted ascending

bool all_happy(std::vector<int> v, int k) {
    std::vector<int> t(n + 1, 0);
    for (int i = 1; i <= n - 1; ++i) {
        const int x = v[i - 1];
        const int candidate = x <= i ? t[i - x] + 1 : t[i];
        t[i] = std::max(t[i - 1], candidate);
    }
    // The last trial person holds the largest requirement and must close the last group.
    const int x = v[n - 1];
    if (x <= n) t[n] = t[n - x] + 1;
    return t[n] >= k;
}

int get_ans(int k) { return largest_kept_count(c, k, all_happy); }

int main() { return kept_count_main(n, c, get_ans); }
