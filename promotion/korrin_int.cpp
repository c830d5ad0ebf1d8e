// Promotion cost by a closed form in 32-bit arithmetic: when a full group (m + 1 units
// for m * a) is no cheaper than m + 1 units at the cheaper price, every unit is bought
// at that price; else n / (m + 1) groups and the remainder at the cheaper price.
// Right while the products fit in 32 bits; beyond, it prints the wrapped values.
#include <climits>
#include <iostream>

#include "checked_io.hpp"
#include "promotion.hpp"
#include "skeleton.hpp"

void solve() {
    const int a = read<int>({"a"}), b = read<int>({"b"});
    const int n = read<int>({"n"}), m = read<int>({"m"});
    const int cheaper_price = b <= a ? b : a;
    const int group = wrap_add(m, 1);
    int answer;
    if (wrap_mul(m, a) >= wrap_mul(group, cheaper_price)) {
        answer = wrap_mul(cheaper_price, n);
    } else {
        if (group == 0) refuse("m = -1: n would be divided by m + 1 = 0 (the offer needs m >= 1)");
        if (group == -1 && n == INT_MIN) refuse("n = -2147483648 with m = -2: n / (m + 1) does not fit in 32 bits");
        const int q = n / group, r = n % group;
        answer = wrap_add(wrap_mul(wrap_mul(q, m), a), wrap_mul(r, cheaper_price));
    }
    std::cout << answer << '\n';
}
