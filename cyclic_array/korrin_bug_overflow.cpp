// Cyclic ±1 array, wrong on purpose: korrin_overflow without its case for a = b, which
// then gets the length 0 and the one-element run a.
#include "korrin_run.hpp"
#include "skeleton.hpp"

void solve() {
    int a = 0, b = 0, t = 0;
    read_32_bit("korrin_bug_overflow", a, b, t);
    write_32_bit_answer(a, b, t);
}
