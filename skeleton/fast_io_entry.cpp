/*
 * Entry point: untie and unsync the streams with fast_io, then run solve() once.
 */
#include "skeleton.hpp"

int main() {
    // Called before solve() reads or writes anything, since unsyncing after I/O has started is
    // implementation-defined.
    fast_io();
    solve();
    return 0;
}
