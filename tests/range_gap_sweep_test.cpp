// Range minimum gap, the offline sweeps by right end (korrin_new_ok and tavrek_new_ok
// with two trees, korrin_ok and korrin_ok_speed with a bounded window): their examples,
// their own answers to l = r and their refusals as a case table; stress runs against
// the brute force and korrin_n2log, with gaps on both sides of each window; the long
// ranges past n = WINDOW^2 + 3 WINDOW on which the window sweeps print more than the
// smallest gap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brute_force.hpp"
#include "cases.hpp"
#include "range_gap.hpp"
#include "range_gap_examples.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

const std::vector<std::string> sweep_programs = {"korrin_new_ok", "tavrek_new_ok", "korrin_ok", "korrin_ok_speed"};
const std::vector<std::string> tree_programs = {"korrin_new_ok", "tavrek_new_ok"};

const std::vector<Case>& sweep_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        add_answer_rows(
            t, sweep_programs,
            {
                // Chains: at position 2 the lower chain records 5, at position 3 the upper one 4
                // and the lower one 1.
                {"chains_n6",
                 "6 7\n1 6 2 5 3 4\n1 2\n1 3\n2 4\n2 6\n1 6\n5 6\n4 5\n",
                 {"5", "1", "1", "1", "1", "1", "2"}},
                {"chains_n6_single_position",
                 "6 8\n1 6 2 5 3 4\n1 2\n3 3\n1 3\n2 4\n2 6\n1 6\n5 6\n4 5\n",
                 {"5", "-", "1", "1", "1", "1", "1", "2"}},
                // At position 8 the upper chain finds positions 7, 3 and 1: gaps 7, 3 and 1.
                {"longest_chain_n8", "8 3\n2 3 4 5 6 7 8 1\n7 8\n6 8\n1 8\n", {"7", "1", "1"}},
                // One right end, answers printed at their own input positions.
                {"same_right_end",
                 "6 7\n4 1 6 3 5 2\n5 6\n1 6\n6 6\n3 6\n4 6\n2 6\n5 6\n",
                 {"3", "1", "-", "1", "1", "1", "3"}},
                {"window_n6",
                 "6 7\n4 1 6 3 5 2\n1 2\n1 6\n2 4\n3 5\n5 6\n3 6\n1 3\n",
                 {"3", "1", "2", "1", "3", "1", "2"}},
                {"window_n6_single_position",
                 "6 8\n4 1 6 3 5 2\n1 2\n1 6\n2 4\n3 5\n5 6\n3 6\n1 3\n4 4\n",
                 {"3", "1", "2", "1", "3", "1", "2", "-"}},
                // The bucket of right end 5 sorts (1, 5) before (3, 5); both take gap 1.
                {"bucket_sorted_by_left_end", "5 5\n5 3 1 4 2\n1 3\n1 2\n3 5\n1 5\n2 4\n", {"2", "2", "1", "1", "1"}},
                {"three_values", "3 3\n3 1 2\n1 2\n2 3\n1 3\n", {"2", "1", "1"}},
                // An answer above both windows, 700, comes from the per-left-end minimum.
                {"answer_700_above_the_window",
                 range_gap_input(front_then_ascending(1400, {1, 701}), {{1, 2}, {1, 3}}),
                 {"700", "1"}},
            });
        t.insert(
            t.end(),
            {
                refusal("values_cut_short", sweep_programs, "3 1\n1 2", "input ends before value 3 of 3"),
                refusal("queries_cut_short", sweep_programs, "3 2\n1 2 3\n1 2\n2", "input ends before query 2 of 2"),
                // One more would take 2^31 leaves.
                refusal("n_above_the_tree_size", tree_programs, "1073741824 1\n", "n must be at most 1073741823"),
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapSweepCases, sweep_cases());

TEST(RangeGapSweepStress, SmallTestsMatchBruteForce) {
    Rng rng(20261217);
    EXPECT_TRUE(all_agree("range_gap_sweep_small", small_random_tests(rng, 50, 60, 100), sweep_programs,
                          range_gap_brute_force));
}

// Random permutations with n about the windows and twice them, and permutations whose
// chains are long: sorted, reversed, 2 .. n then 1, alternating ends.
TEST(RangeGapSweepStress, SizesAroundTheWindowsAndLongChains) {
    Rng rng(20261218);
    std::vector<std::string> inputs;
    for (int n : {629, 630, 631, 632, 634, 635, 636, 1262, 1270, 1275})
        inputs.push_back(range_gap_input(rng.permutation(n), random_queries(rng, n, 150, 700)));
    for (int n : {1024, 1500}) {
        std::vector<int> sorted, reversed, rotated, zigzag;
        for (int v = 1; v <= n; ++v) {
            sorted.push_back(v);
            reversed.push_back(n + 1 - v);
            rotated.push_back(v % n + 1);
            zigzag.push_back(v % 2 == 1 ? (v + 1) / 2 : n + 1 - v / 2);
        }
        for (const auto& values : {sorted, reversed, rotated, zigzag})
            inputs.push_back(range_gap_input(values, random_queries(rng, n, 150, 40)));
    }
    EXPECT_TRUE(all_agree("range_gap_sweep_sizes", inputs, sweep_programs, korrin_n2log_oracle()));
}

// Blocks of 12 positions; position 12 b + j holds j m + b + 1. Ranges within a block
// answer m (aligned) or m - 1, longer ones 1. With m on both sides of 630 and 634 the
// smallest gap is found at the window's last gap, or only by the per-left-end minimum.
TEST(RangeGapSweepStress, GapsAroundTheWindows) {
    Rng rng(20261219);
    std::vector<std::string> inputs;
    for (int m : {629, 630, 631, 632, 633, 634, 635, 636}) {
        std::vector<int> values = strided(12 * m, m);
        // A few swaps so that not every block answers alike.
        swap_random_pairs(rng, values, 20);
        inputs.push_back(range_gap_input(values, random_queries(rng, 12 * m, 200, 30)));
    }
    EXPECT_TRUE(all_agree("range_gap_sweep_gaps", inputs, sweep_programs, korrin_n2log_oracle()));
}

// n = w^2 + 3w + 1 for a window w: positions 1 .. w + 1 hold 1 and then 2w + 3 + (w + 2) t
// for t = 0 .. w - 1, pairwise more than w + 1 apart; position w + 2 holds w + 2 (gap
// w + 1 to both 1 and 2w + 3); the rest ascending.
std::vector<int> past_the_window(int w) {
    std::vector<int> front = {1};
    for (int t = 0; t < w; ++t) front.push_back(2 * w + 3 + (w + 2) * t);
    front.push_back(w + 2);
    return front_then_ascending(w * w + 3 * w + 1, front);
}

// Past each window, on the four sweeps and on korrin_n2log, which gives the truth.
const std::vector<Case>& past_the_window_cases() {
    static const std::vector<Case> table = [] {
        const std::vector<std::string> columns = {"korrin_n2log", "korrin_new_ok", "tavrek_new_ok", "korrin_ok_speed",
                                                  "korrin_ok"};
        // n = 398791: (1, 632) has the gap 631 only between its last position and positions 1
        // and 2, so korrin_ok's 631 first positions give 632; korrin_ok_speed sees all 632.
        // (2, 632) and (1, 631) are short enough for both windows.
        const Outcome truth_630 = {"631\n631\n632\n1\n"};
        // n = 403859: (1, 636) answers 635, but every pair with that gap reaches past both
        // windows, and both sweeps print 636; (2, 636) is still too long for korrin_ok only.
        const Outcome truth_634 = {"635\n635\n636\n1\n"};
        std::vector<Case> t;
        add_column_rows(t, columns,
                        {
                            {"korrin_ok_at_398791",
                             range_gap_input(past_the_window(630), {{1, 632}, {2, 632}, {1, 631}, {1, 398791}}),
                             {truth_630, truth_630, truth_630, truth_630, {"632\n631\n632\n1\n"}}},
                            {"korrin_ok_speed_at_403859",
                             range_gap_input(past_the_window(634), {{1, 636}, {2, 636}, {1, 635}, {1, 403859}}),
                             {truth_634, truth_634, truth_634, {"636\n635\n636\n1\n"}, {"636\n636\n636\n1\n"}}},
                        });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapSweepPastTheWindow, past_the_window_cases());

}  // namespace
