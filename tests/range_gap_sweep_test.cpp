// Range minimum gap, the offline sweeps by right end (korrin_new_ok and tavrek_new_ok
// with two trees, korrin_ok and korrin_ok_speed with a bounded window): their examples,
// their own answers to l = r and their refusals as a case table; stress runs against
// the brute force and korrin_n2log, with gaps on both sides of each window; the long
// ranges past n = WINDOW^2 + 3 WINDOW on which the window sweeps print more than the
// smallest gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cases.hpp"
#include "process.hpp"
#include "range_gap.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

const std::vector<std::string> sweep_programs = {"korrin_new_ok", "tavrek_new_ok", "korrin_ok", "korrin_ok_speed"};
// Each program's answer to a query with l = r, by the order above.
const std::vector<std::string> single_answers = {"1000000228", "2000000000", "1000000228", "1000000228"};
const std::vector<std::string> tree_programs = {"korrin_new_ok", "tavrek_new_ok"};

// Rows of one example for every sweep program; "-" in `lines` stands for the
// program's own answer to l = r, so such an example gets one row per program.
void add_example(std::vector<Case>& table, const std::string& name, const std::string& input,
                 const std::vector<std::string>& lines) {
    auto output_for = [&](const std::string& single) {
        std::string out;
        for (const std::string& line : lines) out += (line == "-" ? single : line) + "\n";
        return out;
    };
    if (std::find(lines.begin(), lines.end(), "-") == lines.end()) {
        table.push_back({.name = name, .programs = sweep_programs, .input = input, .output = output_for("")});
        return;
    }
    for (std::size_t i = 0; i < sweep_programs.size(); ++i)
        table.push_back({.name = name, .programs = {sweep_programs[i]}, .input = input, .output = output_for(single_answers[i])});
}

void add_refusal(std::vector<Case>& table, const std::string& name, const std::vector<std::string>& programs,
                 const std::string& input, const std::string& message) {
    table.push_back({.name = name, .programs = programs, .input = input, .output = "", .refused = true, .message = message});
}

const std::vector<Case>& sweep_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        add_example(t, "five_values", "5 5\n2 4 1 5 3\n1 2\n1 5\n2 4\n3 5\n4 5\n", {"2", "1", "1", "2", "2"});
        add_example(t, "any_white_space", "5\t5 2\n4\n\n1 5   3 1 2\r\n1 5\t2 4 3 5 4 5", {"2", "1", "1", "2", "2"});
        add_example(t, "five_values_single_positions", "5 3\n2 4 1 5 3\n3 3\n1 2\n5 5\n", {"-", "2", "-"});
        add_example(t, "one_value", "1 1\n1\n1 1\n", {"-"});
        add_example(t, "two_values", "2 1\n2 1\n1 2\n", {"1"});
        add_example(t, "no_queries", "3 0\n1 2 3\n", {});

        // Chains: at position 2 the lower chain records 5, at position 3 the upper one 4
        // and the lower one 1.
        add_example(t, "chains_n6", "6 7\n1 6 2 5 3 4\n1 2\n1 3\n2 4\n2 6\n1 6\n5 6\n4 5\n",
                    {"5", "1", "1", "1", "1", "1", "2"});
        add_example(t, "chains_n6_single_position", "6 8\n1 6 2 5 3 4\n1 2\n3 3\n1 3\n2 4\n2 6\n1 6\n5 6\n4 5\n",
                    {"5", "-", "1", "1", "1", "1", "1", "2"});
        // At position 8 the upper chain finds positions 7, 3 and 1: gaps 7, 3 and 1.
        add_example(t, "longest_chain_n8", "8 3\n2 3 4 5 6 7 8 1\n7 8\n6 8\n1 8\n", {"7", "1", "1"});
        // One right end, answers printed at their own input positions.
        add_example(t, "same_right_end", "6 7\n4 1 6 3 5 2\n5 6\n1 6\n6 6\n3 6\n4 6\n2 6\n5 6\n",
                    {"3", "1", "-", "1", "1", "1", "3"});

        add_example(t, "window_n6", "6 7\n4 1 6 3 5 2\n1 2\n1 6\n2 4\n3 5\n5 6\n3 6\n1 3\n", {"3", "1", "2", "1", "3", "1", "2"});
        add_example(t, "window_n6_single_position", "6 8\n4 1 6 3 5 2\n1 2\n1 6\n2 4\n3 5\n5 6\n3 6\n1 3\n4 4\n",
                    {"3", "1", "2", "1", "3", "1", "2", "-"});
        // The bucket of right end 5 sorts (1, 5) before (3, 5); both take gap 1.
        add_example(t, "bucket_sorted_by_left_end", "5 5\n5 3 1 4 2\n1 3\n1 2\n3 5\n1 5\n2 4\n", {"2", "2", "1", "1", "1"});
        add_example(t, "three_values", "3 3\n3 1 2\n1 2\n2 3\n1 3\n", {"2", "1", "1"});
        {
            // An answer above both windows, 700, comes from the per-left-end minimum.
            std::vector<int> values = {1, 701};
            for (int v = 2; v <= 1400; ++v)
                if (v != 701) values.push_back(v);
            add_example(t, "answer_700_above_the_window", range_gap_input(values, {{1, 2}, {1, 3}}), {"700", "1"});
        }

        add_refusal(t, "value_above_n", sweep_programs, "3 1\n1 2 4\n1 2\n", "every value must lie in 1..n");
        add_refusal(t, "values_cut_short", sweep_programs, "3 1\n1 2", "input ends before value 3 of 3");
        add_refusal(t, "query_past_the_end", sweep_programs, "3 2\n1 2 3\n1 2\n2 4\n", "1 <= l <= r <= n");
        add_refusal(t, "left_end_zero", sweep_programs, "3 1\n1 2 3\n0 2\n", "1 <= l <= r <= n");
        add_refusal(t, "reversed_query", sweep_programs, "3 1\n1 2 3\n3 2\n", "1 <= l <= r <= n");
        add_refusal(t, "queries_cut_short", sweep_programs, "3 2\n1 2 3\n1 2\n2", "input ends before query 2 of 2");
        add_refusal(t, "negative_q", sweep_programs, "2 -1\n1 2\n", "q must not be negative");
        add_refusal(t, "negative_n", sweep_programs, "-1 0\n", "n must not be negative");
        // One more would take 2^31 leaves.
        add_refusal(t, "n_above_the_tree_size", tree_programs, "1073741824 1\n", "n must be at most 1073741823");
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapSweepCases, sweep_cases());

const Oracle& reference() {
    static const Oracle oracle = program_oracle("korrin_n2log");
    return oracle;
}

TEST(RangeGapSweepStress, SmallTestsMatchBruteForce) {
    Rng rng(20261217);
    std::vector<std::string> inputs;
    for (int i = 0; i < 50; ++i) inputs.push_back(random_range_gap_test(rng, rng.between_int(2, 60), rng.between_int(1, 100)));
    EXPECT_TRUE(all_agree("range_gap_sweep_small", inputs, sweep_programs, range_gap_brute_force));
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
    EXPECT_TRUE(all_agree("range_gap_sweep_sizes", inputs, sweep_programs, reference()));
}

// Blocks of 12 positions; position 12 b + j holds j m + b + 1. Ranges within a block
// answer m (aligned) or m - 1, longer ones 1. With m on both sides of 630 and 634 the
// smallest gap is found at the window's last gap, or only by the per-left-end minimum.
TEST(RangeGapSweepStress, GapsAroundTheWindows) {
    Rng rng(20261219);
    std::vector<std::string> inputs;
    for (int m : {629, 630, 631, 632, 633, 634, 635, 636}) {
        std::vector<int> values;
        for (int b = 0; b < m; ++b)
            for (int j = 0; j < 12; ++j) values.push_back(j * m + b + 1);
        // A few swaps so that not every block answers alike.
        for (int s = 0; s < 20; ++s)
            std::swap(values[rng.between_int(0, 12 * m - 1)], values[rng.between_int(0, 12 * m - 1)]);
        inputs.push_back(range_gap_input(values, random_queries(rng, 12 * m, 200, 30)));
    }
    EXPECT_TRUE(all_agree("range_gap_sweep_gaps", inputs, sweep_programs, reference()));
}

// n = w^2 + 3w + 1 for a window w: positions 1 .. w + 1 hold 1 and then 2w + 3 + (w + 2) t
// for t = 0 .. w - 1, pairwise more than w + 1 apart; position w + 2 holds w + 2 (gap
// w + 1 to both 1 and 2w + 3); the rest ascending.
std::vector<int> past_the_window(int w) {
    const int n = w * w + 3 * w + 1;
    std::vector<int> values = {1};
    for (int t = 0; t < w; ++t) values.push_back(2 * w + 3 + (w + 2) * t);
    values.push_back(w + 2);
    std::vector<char> used(static_cast<std::size_t>(n) + 1);
    for (int v : values) used[v] = 1;
    for (int v = 1; v <= n; ++v)
        if (!used[v]) values.push_back(v);
    return values;
}

struct Expected {
    std::string program;
    std::string output;
};

void expect_outputs(const std::string& input, const std::vector<Expected>& table) {
    for (const Expected& row : table) {
        const RunResult result = run_program(row.program, input);
        ASSERT_TRUE(result.exited_ok()) << row.program << ": " << result.describe() << "\n" << result.err;
        EXPECT_EQ(result.err, "") << row.program;
        EXPECT_TRUE(same_output(row.output, result.out)) << "program " << row.program;
    }
}

// n = 398791: (1, 632) has the gap 631 only between its last position and positions 1
// and 2, so korrin_ok's 631 first positions give 632; korrin_ok_speed sees all 632.
// (2, 632) and (1, 631) are short enough for both windows; korrin_n2log is the truth.
TEST(RangeGapSweepPastTheWindow, KorrinOkAt398791) {
    const std::vector<int> values = past_the_window(630);
    ASSERT_EQ(values.size(), 398791u);
    const std::string input = range_gap_input(values, {{1, 632}, {2, 632}, {1, 631}, {1, 398791}});
    const std::string truth = "631\n631\n632\n1\n";
    expect_outputs(input, {{"korrin_n2log", truth},
                           {"korrin_new_ok", truth},
                           {"tavrek_new_ok", truth},
                           {"korrin_ok_speed", truth},
                           {"korrin_ok", "632\n631\n632\n1\n"}});
}

// n = 403859: (1, 636) answers 635, but every pair with that gap reaches past both
// windows, and both sweeps print 636; (2, 636) is still too long for korrin_ok only.
TEST(RangeGapSweepPastTheWindow, KorrinOkSpeedAt403859) {
    const std::vector<int> values = past_the_window(634);
    ASSERT_EQ(values.size(), 403859u);
    const std::string input = range_gap_input(values, {{1, 636}, {2, 636}, {1, 635}, {1, 403859}});
    const std::string truth = "635\n635\n636\n1\n";
    expect_outputs(input, {{"korrin_n2log", truth},
                           {"korrin_new_ok", truth},
                           {"tavrek_new_ok", truth},
                           {"korrin_ok_speed", "636\n635\n636\n1\n"},
                           {"korrin_ok", "636\n636\n636\n1\n"}});
}

}  // namespace
