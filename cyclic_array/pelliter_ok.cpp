// Cyclic ±1 array, the reference: the length from the closed form in constant time; the
// array, in 64-bit elements, only when t != 0 (time and memory proportional to a - b).
#include "checked_io.hpp"
#include "closed_form.hpp"
#include "skeleton.hpp"

void solve() { closed_form_solve<long long>(); }
