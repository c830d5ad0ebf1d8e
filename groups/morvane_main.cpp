// Groups, the reference: one pass over the sorted requirements records, for each count i
// of smallest people all satisfied, the number of groups that way uses; a suffix maximum
// over the group counts then answers every k. O(n log n + q) time, three lists of n ints.
#include "checked_io.hpp"
#include "single_pass.hpp"

int main() { return single_pass_main<true>(); }
