// Range minimum gap by the window sweep with a window of 634, leaving each right end's
// gap scan once its queries are answered: exact for every n up to 403858.
// O(634 n + q log q) time, O(n + q) memory.
#include "checked_io.hpp"
#include "skeleton.hpp"
#include "window_sweep.hpp"

void solve() { window_sweep<634, true>(); }
