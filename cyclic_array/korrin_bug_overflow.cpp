// Cyclic ±1 array, wrong on purpose: korrin_overflow without its case for a = b, which
// then gets the length 0 and the one-element run a.
#include "checked_io.hpp"
#include "korrin_run.hpp"
#include "skeleton.hpp"

void solve() {
    const int a = read<int>({"a"}), b = read<int>({"b"}), t = read<int>({"t"});
    write_32_bit_answer(a, b, t);
}
