// Cyclic ±1 array, wrong on purpose: the reference's method in 32-bit arithmetic, so the
// length wraps once 2(a - b) leaves the 32-bit range. Array only for t = 1, a space after
// every element. Constant memory, time proportional to the output.
#include "checked_io.hpp"
#include "korrin_run.hpp"
#include "skeleton.hpp"

void solve() {
    const int a = read<int>({"a"}), b = read<int>({"b"}), t = read<int>({"t"});
    if (a == b) {
        std::cout << 1 << '\n';
        if (t == 1) std::cout << a << '\n';
        return;
    }
    write_32_bit_answer(a, b, t);
}
