// Stub on the promotion-cost input: prints a - b (0 when the wrapped difference is
// negative) and a - 1, never the cost; n and m are read and not used.
#include <iostream>

#include "promotion.hpp"

int main() {
    int a, b, n, m;
    std::cin >> a >> b >> n >> m;
    if (!std::cin) refuse("korrin_ab", "expected four integers a b n m, each within 32 bits");
    const int difference = wrap_sub(a, b);
    std::cout << (difference >= 0 ? difference : 0) << " " << wrap_sub(a, 1) << std::endl;
    return 0;
}
