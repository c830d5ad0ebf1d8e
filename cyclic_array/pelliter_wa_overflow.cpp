// Cyclic ±1 array, wrong on purpose: the reference with 32-bit elements, so every element
// outside the 32-bit range is written as its low 32 bits. The length line stays 64-bit.
#include "checked_io.hpp"
#include "closed_form.hpp"
#include "skeleton.hpp"

void solve() { closed_form_solve<int>(); }
