// Stub on the promotion-cost input: prints a - b (0 when the wrapped difference is
// negative) and a - 1, never the cost; n and m are read and not used.
#include <iostream>

#include "checked_io.hpp"
#include "promotion.hpp"

int main() {
    const int a = read<int>({"a"}), b = read<int>({"b"});
    read<int>({"n"});
    read<int>({"m"});
    const int difference = wrap_sub(a, b);
    std::cout << (difference >= 0 ? difference : 0) << " " << wrap_sub(a, 1) << std::endl;
    return 0;
}
