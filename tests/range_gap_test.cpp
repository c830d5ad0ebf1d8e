// Range minimum gap: the examples of every program as a case table, and a stress run
// of the exact programs against a brute force on random permutations.
#include <gtest/gtest.h>

#include "cases.hpp"
#include "range_gap.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

// Programs that print the contract's answer for every valid query (on the sizes below).
const std::vector<std::string> exact_programs = {"korrin_n2log"};

const std::string five = "5 5\n2 4 1 5 3\n1 2\n1 5\n2 4\n3 5\n4 5\n";

const std::vector<Case>& range_gap_cases() {
    static const std::vector<Case> table = {
        {.name = "five_values", .programs = exact_programs, .input = five, .output = "2\n1\n1\n2\n2\n"},
        {.name = "any_white_space",
         .programs = exact_programs,
         .input = "5\t5 2\n4\n\n1 5   3 1 2\r\n1 5\t2 4 3 5 4 5",
         .output = "2\n1\n1\n2\n2\n"},
        {.name = "same_query_twice",
         .programs = exact_programs,
         .input = "4 3\n4 1 3 2\n1 3\n1 3\n2 4\n",
         .output = "1\n1\n1\n"},
        {.name = "sorted_whole_range", .programs = exact_programs, .input = "6 1\n1 2 3 4 5 6\n1 6\n", .output = "1\n"},
        {.name = "largest_answer_n_minus_1", .programs = exact_programs, .input = "7 1\n1 7 2 3 4 5 6\n1 2\n", .output = "6\n"},
        {.name = "two_values", .programs = exact_programs, .input = "2 1\n2 1\n1 2\n", .output = "1\n"},
        // l = r lies outside the contract; each program has its own answer.
        {.name = "single_position",
         .programs = {"korrin_n2log"},
         .input = "5 3\n2 4 1 5 3\n3 3\n1 2\n5 5\n",
         .output = "5\n2\n5\n"},
        {.name = "query_outside_the_array",
         .programs = {"korrin_n2log"},
         .input = "3 2\n1 2 3\n1 2\n2 4\n",
         .output = "1\n",
         .refused = true,
         .message = "1 <= l <= r <= n"},
        // Beyond the contract: the gap between the extreme ints must not overflow.
        {.name = "values_at_the_int_extremes",
         .programs = {"korrin_n2log"},
         .input = "2 1\n-2147483648 2147483647\n1 2\n",
         .output = "2\n"},
        {.name = "fewer_queries_than_q",
         .programs = {"korrin_n2log"},
         .input = "3 2\n1 2 3\n1 2\n",
         .output = "1\n",
         .refused = true,
         .message = "input ends before query 2 of 2"},
    };
    return table;
}

CASE_TABLE_TEST(RangeGapCases, range_gap_cases());

// Small n, and n on both sides of the block sizes the faster programs use.
std::vector<std::string> stress_inputs() {
    Rng rng(20261215);
    std::vector<std::string> inputs;
    for (int i = 0; i < 150; ++i) inputs.push_back(random_range_gap_test(rng, rng.between_int(2, 60), rng.between_int(1, 40)));
    for (int size : {550, 800, 1100})
        for (int n = size - 2; n <= size + 2; ++n) inputs.push_back(random_range_gap_test(rng, n, 150));
    return inputs;
}

TEST(RangeGapStress, ExactProgramsMatchBruteForce) {
    EXPECT_TRUE(all_agree("range_gap", stress_inputs(), exact_programs, range_gap_brute_force));
}

}  // namespace
