// Cyclic ±1 array by exhaustive search: grows an array from {0}, one element at a time in
// a fixed order of choices, and tests the sums of strict local maxima and minima of the
// cycle after every step. It answers a >= 0 > b, and 0 0 with the length 2; on the other
// inputs it gives up once the array would outgrow 2(a - b) elements. O((a - b)^2) time.
#include <cstdlib>
#include <string>
#include <vector>

#include "checked_io.hpp"
#include "cyclic.hpp"
#include "skeleton.hpp"

long long a, b;
int t;
std::vector<int> arr;

namespace {

// The search stops, unanswered, rather than grow arr beyond this many elements.
unsigned long long growth_limit;

// 32-bit element arithmetic wraps as two's complement instead of overflowing.
int shifted(int x, int by) { return static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(by)); }

[[noreturn]] void write_answer_and_exit() {
    // Close the cycle: step from the last element towards arr[0] until they are neighbours.
    const long long first = arr[0];
    const int d = first > arr.back() ? 1 : -1;
    while (std::llabs(first - arr.back()) != 1) arr.push_back(shifted(arr.back(), d));
    std::cout << static_cast<int>(arr.size()) << '\n';
    if (t != 0) write_elements(arr);
    std::exit(0);
}

// The sums of the strict local maxima and minima of arr read as a cycle.
struct ExtremumSums {
    long long maxima, minima;
};

ExtremumSums extremum_sums() {
    const std::size_t m = arr.size();
    unsigned long long maxima = 0, minima = 0;  // 64-bit sums, wrapping instead of overflowing
    for (std::size_t i = 0; i < m; ++i) {
        const int x = arr[i], next = arr[(i + 1) % m], prev = arr[(i + m - 1) % m];
        if (x > next && x > prev) maxima += static_cast<unsigned long long>(static_cast<long long>(x));
        if (x < next && x < prev) minima += static_cast<unsigned long long>(static_cast<long long>(x));
    }
    return {static_cast<long long>(maxima), static_cast<long long>(minima)};
}

// A prune rule holds: no array grown from this one can match. Each rule points the way its
// target's sign says, not the sum's.
bool pruned(const ExtremumSums& sums) {
    if (a >= 0 ? sums.maxima > a : sums.maxima < a) return true;
    return b >= 0 ? sums.minima > b : sums.minima < b;
}

bool matches(const ExtremumSums& sums) { return sums.minima == b && sums.maxima == a; }

}  // namespace

// The depth-first search, its pending calls in an explicit stack: on an answered input they
// nest as deep as the printed array is long. Each call that branches appends (last - 1) and
// searches on; when that returns it adds 2 to whatever element is last by then (nothing is
// ever removed) and searches again. Returns only when the growth limit stops the search.
void rec() {
    std::vector<bool> second_branch_done;  // one entry per call under way, innermost last
    for (;;) {
        const ExtremumSums sums = extremum_sums();
        if (!pruned(sums)) {
            if (matches(sums)) write_answer_and_exit();
            if (arr.size() >= growth_limit) return;
            arr.push_back(shifted(arr.back(), -1));
            second_branch_done.push_back(false);
            continue;
        }
        // The call just made has returned; so has every call whose second branch it ended.
        while (!second_branch_done.empty() && second_branch_done.back()) second_branch_done.pop_back();
        if (second_branch_done.empty()) return;
        second_branch_done.back() = true;
        arr.back() = shifted(arr.back(), 2);
    }
}

void solve() {
    a = read<long long>({"a"});
    b = read<long long>({"b"});
    t = read<int>({"t"});
    if (a < b) refuse("the search needs a >= b");
    // arr never shrinks, and every input the search answers matches before arr outgrows
    // 2(a - b) elements (0 0 matches on {0} itself), so this bound cuts off no answer.
    growth_limit = 2 * (static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b));
    arr.push_back(0);
    rec();
    refuse("no match before the array outgrows 2(a - b) = " + std::to_string(growth_limit) +
           " elements; the search has no answer for this input");
}
