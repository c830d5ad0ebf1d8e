// Range minimum gap over every program: the contract's examples on every exact program;
// the inputs outside the contract and the tests that cannot be read on every program,
// with each program's own outcome where they differ; a stress run of the exact programs
// against a brute force on random permutations.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "brute_force.hpp"
#include "cases.hpp"
#include "process.hpp"
#include "range_gap.hpp"
#include "range_gap_examples.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

// Tests of the contract: every exact program prints the same answers.
const std::vector<Case>& range_gap_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        add_answer_rows(
            t, programs_in("range_gap", exact_roles),
            {
                {"five_values", "5 5\n2 4 1 5 3\n1 2\n1 5\n2 4\n3 5\n4 5\n", {"2", "1", "1", "2", "2"}},
                {"any_white_space", "5\t5 2\n4\n\n1 5   3 1 2\r\n1 5\t2 4 3 5 4 5", {"2", "1", "1", "2", "2"}},
                {"same_query_twice", "4 3\n4 1 3 2\n1 3\n1 3\n2 4\n", {"1", "1", "1"}},
                {"sorted_whole_range", "6 1\n1 2 3 4 5 6\n1 6\n", {"1"}},
                {"largest_answer_n_minus_1", "7 1\n1 7 2 3 4 5 6\n1 2\n", {"6"}},
                {"two_values", "2 1\n2 1\n1 2\n", {"1"}},
                {"no_queries", "3 0\n1 2 3\n", {}},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapCases, range_gap_cases());

// One outcome per program of `programs`: `usual`, or the one `except` gives for it.
std::vector<Outcome> per_program(const std::vector<std::string>& programs, const Outcome& usual,
                                 const std::map<std::string, Outcome>& except) {
    std::vector<Outcome> outcomes;
    for (const std::string& program : programs) {
        const auto found = except.find(program);
        outcomes.push_back(found == except.end() ? usual : found->second);
    }
    for (const auto& [program, outcome] : except)
        if (std::find(programs.begin(), programs.end(), program) == programs.end())
            throw std::invalid_argument("no program " + program + " in range_gap");
    return outcomes;
}

// Inputs outside the contract, on every program. For l = r each program prints its own
// answer; an empty range (l > r), ends or values outside 1..n and a negative count are
// refused before any answer, except where a row says otherwise.
const std::vector<Case>& outside_cases() {
    static const std::vector<Case> table = [] {
        const std::vector<std::string> programs = programs_in("range_gap");
        const Outcome bad_ends = {"", "1 <= l <= r <= n"};
        const Outcome ends_outside = {"", "every query end must lie in 1..n"};
        const Outcome not_a_permutation = {"", "the values must be a permutation of 1..n"};
        std::vector<Case> t;
        add_answer_rows(t, programs,
                        {
                            {"single_positions", "5 3\n2 4 1 5 3\n3 3\n1 2\n5 5\n", {"-", "2", "-"}},
                            {"one_value", "1 1\n1\n1 1\n", {"-"}},
                        });
        add_column_rows(
            t, programs,
            {
                // korrin_n2log answers each query as it reads it.
                {"query_past_the_end", "3 2\n1 2 3\n1 2\n2 4\n",
                 per_program(programs, bad_ends,
                             {{"korrin_n2log", {"1\n", bad_ends.refusal}},
                              {"delmot_tl", {"", "query end must lie in 1..n"}},
                              {"korrin_main", ends_outside}})},
                {"left_end_zero", "3 1\n1 2 3\n0 2\n",
                 per_program(programs, bad_ends,
                             {{"delmot_tl", {"", "query end must lie in 1..n"}}, {"korrin_main", ends_outside}})},
                // The two that take the empty range print the value their minimum starts from.
                {"reversed_query", "3 1\n1 2 3\n3 2\n",
                 per_program(programs, bad_ends, {{"delmot_tl", {"2147483647\n"}}, {"korrin_main", {"550\n"}}})},
                // korrin_n2log takes any ints as values.
                {"value_above_n", "3 1\n1 2 4\n1 2\n",
                 per_program(programs, {"", "every value must lie in 1..n"},
                             {{"korrin_n2log", {"1\n"}},
                              {"korrin_main", not_a_permutation},
                              {"korrin_mo", not_a_permutation}})},
                {"negative_n", "-1 1\n",
                 per_program(programs, {"", "n must not be negative"},
                             {{"korrin_mo", {"", "n must be from 1 to 2147483200"}},
                              {"tavrek_mo", {"", "n must be from 0 to 2147483646"}},
                              {"delmot_tl", {"", "n must be from 1 to 400005"}},
                              {"korrin_main", {"", "n must be from 0 to 1100000"}}})},
                // korrin_n2log reads a negative q as no queries.
                {"negative_q", "2 -1\n1 2\n",
                 per_program(programs, {"", "q must not be negative"},
                             {{"korrin_n2log", {""}},
                              {"delmot_tl", {"", "q must be from 0 to 1000010"}},
                              {"korrin_main", {"", "q must be from 0 to 1100000"}}})},
            });
        // The gap between the extreme ints must not overflow.
        add_answer_rows(t, {"korrin_n2log"},
                        {{"values_at_the_int_extremes", "2 1\n-2147483648 2147483647\n1 2\n", {"2"}}});
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapOutsideTheContract, outside_cases());

// Tests that cannot be read, on every program: refused before any answer, except by
// korrin_n2log, which answers each query as it reads it and keeps the answers written.
// The last two announce 2000000000 values or queries and hold three or two: refused
// where the input ends, or by a capacity, before memory is taken for them.
const std::vector<Case>& unreadable_cases() {
    static const std::vector<Case> table = [] {
        const std::vector<std::string> programs = programs_in("range_gap");
        const auto after_first_answer = [&](const std::string& refusal) {
            return per_program(programs, {"", refusal}, {{"korrin_n2log", {"1\n", refusal}}});
        };
        std::vector<Case> t;
        add_column_rows(
            t, programs,
            {
                {"empty", "", {{"", "input ends before n"}}},
                {"only_n", "3\n", {{"", "input ends before q"}}},
                {"cut_after_the_counts", "3 2\n", {{"", "input ends before value 1 of 3"}}},
                {"cut_in_the_values", "5 2\n2 4 1", {{"", "input ends before value 4 of 5"}}},
                {"cut_in_the_last_value", "3 2\n2 3 -", {{"", "input ends before value 3 of 3"}}},
                {"cut_after_the_values", "3 2\n2 3 1\n", {{"", "input ends before query 1 of 2"}}},
                {"cut_in_the_queries", "3 2\n2 3 1\n1 2\n2", after_first_answer("input ends before query 2 of 2")},
                {"fewer_queries_than_q", "3 2\n1 2 3\n1 2\n", after_first_answer("input ends before query 2 of 2")},
                {"text_for_q", "3 two\n2 3 1\n1 2\n1 3\n", {{"", "q: expected a number, got 'two'"}}},
                {"text_for_a_value", "3 2\n2 x 1\n1 2\n1 3\n", {{"", "value 2 of 3: expected a number, got 'x'"}}},
                {"text_for_a_query_end", "3 2\n2 3 1\n1 2\n1 r\n",
                 after_first_answer("query 2 of 2: expected a number, got 'r'")},
                {"n_beyond_32_bits", "5000000000 3\n1 2 3\n", {{"", "n: the number does not fit in 32 bits"}}},
                {"value_below_32_bits",
                 "3 1\n2 -2147483649 1\n1 2\n",
                 {{"", "value 2 of 3: the number does not fit in 32 bits"}}},
                {"query_end_beyond_64_bits", "3 2\n2 3 1\n1 2\n1 18446744073709551616\n",
                 after_first_answer("query 2 of 2: the number does not fit in 32 bits")},
                // A number is the whole token: what follows its digits is not cut off.
                {"letters_glued_to_the_last_number",
                 "3 1\n2 3 1\n1 3x\n",
                 {{"", "query 1 of 1: expected a number, got '3x'"}}},
                {"letters_glued_in_the_middle",
                 "3 1\n2 3abc 1\n1 3\n",
                 {{"", "value 2 of 3: expected a number, got '3abc'"}}},
                {"sign_glued", "3 1\n2 3-1\n1 3\n", {{"", "value 2 of 3: expected a number, got '3-1'"}}},
                {"decimal_point", "3 1\n2 3 1.5\n1 3\n", {{"", "value 3 of 3: expected a number, got '1.5'"}}},
                {"exponent_for_n", "3e0 1\n2 3 1\n1 3\n", {{"", "n: expected a number, got '3e0'"}}},
                {"hexadecimal_n", "0x3 1\n2 3 1\n1 3\n", {{"", "n: expected a number, got '0x3'"}}},
                {"long_token_shown_cut",
                 "3 1\n2 3 1\n1 12345678901234567890abcdefghij\n",
                 {{"", "query 1 of 1: expected a number, got '12345678901234567890abcd'"}}},
                {"n_not_backed_by_values", "2000000000 3\n1 2 3\n",
                 per_program(programs, {"", "input ends before value 4 of 2000000000"},
                             {{"delmot_tl", {"", "n must be from 1 to 400005"}},
                              {"korrin_main", {"", "n must be from 0 to 1100000"}},
                              {"korrin_new_ok", {"", "n must be at most 1073741823"}},
                              {"tavrek_new_ok", {"", "n must be at most 1073741823"}}})},
                {"q_not_backed_by_queries", "3 2000000000\n2 3 1\n1 2\n2 3\n",
                 per_program(programs, {"", "input ends before query 3 of 2000000000"},
                             {{"korrin_n2log", {"1\n2\n", "input ends before query 3 of 2000000000"}},
                              {"delmot_tl", {"", "q must be from 0 to 1000010"}},
                              {"korrin_main", {"", "q must be from 0 to 1100000"}}})},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapUnreadable, unreadable_cases());

// The rows whose counts the input does not back, again with the address space capped at
// 100 MB: a table sized from such a count (8 GB of ints) would fail there and end the run
// with "not enough memory", so each program must still refuse as its row says. The
// address sanitizer reserves more than the cap, so this runs in the release build only.
TEST(RangeGapUnbackedCounts, TakeNoMemory) {
    if (built_with_address_sanitizer()) GTEST_SKIP() << "needs a run without the address sanitizer";
    for (const std::string name : {"n_not_backed_by_values", "q_not_backed_by_queries"}) {
        bool in_table = false;
        for (const Case& row : unreadable_cases()) {
            if (row.name != name) continue;
            in_table = true;
            for (const std::string& program : row.programs) {
                const RunResult result = run_program_under_limit(program, "-v 100000", row.input);
                EXPECT_EQ(result.signal, 0) << name << " on " << program << ": " << result.describe();
                EXPECT_EQ(result.status, 1) << name << " on " << program << ": " << result.describe();
                EXPECT_NE(result.err.find(row.message), std::string::npos) << name << " on " << program << " said:\n"
                                                                           << result.err;
                EXPECT_EQ(result.out, row.output) << name << " on " << program;
            }
        }
        EXPECT_TRUE(in_table) << name << " is not a row of the table";
    }
}

// Small n, and n on both sides of the block sizes the faster programs use; far below the
// n at which the window sweeps stop being exact (range_gap_sweep_test).
std::vector<std::string> stress_inputs() {
    Rng rng(20261215);
    std::vector<std::string> inputs = small_random_tests(rng, 150, 60, 40);
    for (int size : {550, 800, 1100})
        for (int n = size - 2; n <= size + 2; ++n) inputs.push_back(random_range_gap_test(rng, n, 150));
    return inputs;
}

// One test per exact program, every case kept: ctest runs them side by side, each under
// its own time limit, where one test of them all could outlast it on a loaded machine.
class RangeGapStress : public testing::TestWithParam<std::string> {};

TEST_P(RangeGapStress, MatchesBruteForce) {
    EXPECT_TRUE(all_agree("range_gap", stress_inputs(), {GetParam()}, range_gap_brute_force));
}

INSTANTIATE_TEST_SUITE_P(ExactProgram, RangeGapStress, testing::ValuesIn(programs_in("range_gap", exact_roles)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
