// Groups for k = 2 only: reads n and the requirements, no queries, and writes the best
// count over splits into two non-empty groups. O(n log n).
#include <algorithm>
#include <iostream>
#include <vector>

#include "checked_io.hpp"
#include "groups_io.hpp"

int main() {
    open_streams();
    const int n = read_people();  // n >= 1: the list has a last entry
    const std::vector<int> c = read_sorted_requirements(n);
    const int largest = c[n - 1];
    int answer;
    if (largest < n) {
        // Groups of n - 1 and 1 satisfy all but the lone one; everybody is satisfied when
        // the i smallest fill a group of i and the others a group of n - i.
        answer = n - 1;
        for (int i = 1; i <= n - 1; ++i)
            if (c[i - 1] <= i && largest <= n - i) answer = n;
    } else {
        // No group of two has n members; the group of n - 1 holds all the others.
        answer = static_cast<int>(std::lower_bound(c.begin(), c.end(), n) - c.begin());
    }
    std::cout << answer << '\n';
    return 0;
}
