// Range minimum gap by the window sweep with a window of 630: exact for every n up to
// 398790. O(630 n + q log q) time, O(n + q) memory.
#include "checked_io.hpp"
#include "skeleton.hpp"
#include "window_sweep.hpp"

void solve() { window_sweep<630, false>(); }
