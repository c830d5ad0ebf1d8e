// Groups, wrong on some inputs: morvane_nqlog with a feasibility table that is never
// carried forward, so a position whose requirement exceeds its index keeps 0 and later
// groups built on it are undercounted; answers can come out below the true ones.
#include <vector>

#include "checked_io.hpp"
#include "kept_count_search.hpp"

int n;               // the number of people: the length of every trial list
std::vector<int> c;  // the requirements, sorted ascending

bool all_happy(std::vector<int> v, int k) {
    std::vector<int> t(n + 1, 0);
    for (int i = 1; i <= n - 1; ++i) {
        const int x = v[i - 1];
        if (x <= i) t[i] = t[i - x] + 1;
    }
    const int x = v[n - 1];
    if (x <= n) t[n] = t[n - x] + 1;
    return t[n] >= k;
}

int get_ans(int k) { return largest_kept_count(c, k, all_happy); }

int main() { return kept_count_main(n, c, get_ans); }
