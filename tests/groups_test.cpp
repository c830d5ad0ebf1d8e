// Groups: every program's answers to the same inputs as one case table (one column per
// program), the refusals, and stress runs on random small tests against a brute force
// over every split: the exact programs agree with it, and each wrong or partial program
// is caught somewhere while staying on its side of the true answers where it should.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "brute_force.hpp"
#include "cases.hpp"
#include "groups.hpp"
#include "process.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

// Every program's answers to the same inputs, a column each.
const std::vector<Case>& groups_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        // Columns in declaration order: the single-pass programs morvane_main,
        // morvane_full_error, korrin_bug1; the searches morvane_nqlog, morvane_nqlog_greedy,
        // korrin_nqlog; morvane_dp_nnklog, morvane_k2, morvane_c12.
        //
        // Outside the contract, the searches read no table by a query's value: k above n fails
        // every test; k <= 0 passes every test of morvane_nqlog and morvane_nqlog_greedy, and
        // every one of korrin_nqlog's whose largest trial value is at most n. morvane_k2
        // writes its one line whatever the queries; morvane_dp_nnklog's rows above n hold
        // UNREACHED plus the count of requirements not above n, and it reads every query
        // before it answers; morvane_c12's formula goes negative for k above n.
        const std::string k_outside = "!k must lie in 0..n", dp_k_outside = "!k must be from 0 to 2147483646",
                          n_outside = "!n must be from 1 to 2147483646",
                          linear_n_outside = "!n must be from 0 to 2147483646",
                          below_1 = "!every requirement must be at least 1";
        add_column_rows(
            t, programs_in("groups"),
            {
                {"two_three_three", "3\n2 3 3\n3\n1 2 3\n",
                 answers({"3 1 0", "3 0 0", "3 1 0", "3 1 0", "3 1 0", "3 1 0", "3 1 0", "1", "3 2 0"})},
                {"two_three", "2\n2 3\n2\n1 2\n",
                 answers({"1 0", "0 0", "1 0", "1 0", "1 0", "1 0", "1 0", "0", "2 0"})},
                {"one_three_one", "3\n1 3 1\n3\n1 2 3\n",
                 answers({"3 2 2", "3 2 2", "3 3 2", "3 2 2", "3 2 2", "3 2 2", "3 2 2", "2", "3 3 2"})},
                {"three_ones_and_a_three", "4\n1 1 1 3\n4\n1 2 3 4\n",
                 answers(
                     {"4 4 3 3", "4 4 3 3", "4 4 4 3", "4 4 3 3", "4 4 3 3", "4 4 3 3", "4 4 3 3", "4", "4 4 4 3"})},
                {"five_threes", "5\n3 3 3 3 3\n5\n1 2 3 4 5\n",
                 answers({"5 4 3 0 0", "5 4 3 0 0", "5 4 3 0 0", "5 4 3 0 0", "5 3 3 0 0", "5 4 3 0 0", "5 4 3 0 0",
                          "4", "5 5 4 2 0"})},
                {"all_ones", "4\n1 1 1 1\n4\n1 2 3 4\n",
                 answers(
                     {"4 4 4 4", "4 4 4 4", "4 4 4 4", "4 4 4 4", "4 4 4 4", "4 4 4 4", "4 4 4 4", "4", "4 4 4 4"})},
                {"all_above_n", "3\n4 5 9\n3\n1 2 3\n",
                 answers({"0 0 0", "0 0 0", "0 0 0", "0 0 0", "0 0 0", "0 0 0", "0 0 0", "0", "3 2 0"})},
                {"single_one", "1\n1\n1\n1\n", answers({"1", "1", "1", "1", "1", "1", "1", "0", "1"})},
                {"single_two", "1\n2\n1\n1\n", answers({"0"})},
                {"no_queries", "3\n2 3 3\n0\n", answers({"", "", "", "", "", "", "", "1", ""})},
                {"largest_requirement", "2\n2147483647 1\n2\n1 2\n",
                 answers({"1 1", "1 1", "1 1", "1 1", "1 1", "1 1", "1 1", "1", "2 1"})},
                {"any_white_space", "3\t2\n3  3\r\n3\n\n1\t2 3",
                 answers({"3 1 0", "3 0 0", "3 1 0", "3 1 0", "3 1 0", "3 1 0", "3 1 0", "1", "3 2 0"})},
                {"five_threes_k2", "5\n3 3 3 3 3\n1\n2\n", answers({"4", "4", "4", "4", "3", "4", "4", "4", "5"})},
                {"three_ones_four_threes", "7\n1 1 1 3 3 3 3\n1\n4\n",
                 answers({"7", "7", "7", "7", "6", "7", "7", "7", "7"})},
                {"six_mixed", "6\n4 3 3 5 4 3\n1\n2\n", answers({"5", "5", "5", "5", "4", "5", "5", "5", "6"})},
                {"two_three_three_k2", "3\n2 3 3\n1\n2\n", answers({"1", "0", "1", "1", "1", "1", "1", "1", "2"})},
                {"three_twos", "3\n2 2 2\n1\n1\n", answers({"3", "3", "3", "3", "3", "3", "3", "2", "3"})},
                {"five_and_four_ones", "5\n5 1 1 1 1\n2\n1 2\n",
                 answers({"5 4", "5 4", "5 5", "5 4", "5 4", "5 4", "5 4", "4", "5 5"})},
                {"one_and_three_threes", "4\n1 3 3 3\n4\n1 2 3 4\n",
                 answers(
                     {"4 4 1 1", "4 4 1 1", "4 4 1 1", "4 4 1 1", "4 4 1 1", "4 4 1 1", "4 4 1 1", "4", "4 4 3 1"})},
                {"ones_and_twos", "6\n1 2 2 2 1 2\n6\n1 2 3 4 5 6\n",
                 answers({"6 6 6 6 4 2", "6 6 6 6 4 2", "6 6 6 6 4 2", "6 6 6 6 4 2", "6 6 6 6 4 2", "6 6 6 6 4 2",
                          "6 6 6 6 4 2", "6", "6 6 6 6 4 2"})},
                // Queries outside 1..n. The single-pass programs answer k = 0 from the entry for
                // k = 1 and refuse k above n, which would read past their table.
                {"zero_and_above_n", "3\n1 1 5\n2\n0 4\n",
                 answers({"2 " + k_outside, "2 " + k_outside, "2 " + k_outside, "3 0", "3 0", "2 0",
                          "-1000000007 -1000000005", "2", "3 0"})},
                {"one_zero_and_five", "1\n1\n2\n0 5\n",
                 answers({"1 " + k_outside, "1 " + k_outside, "1 " + k_outside, "1 0", "1 0", "1 0",
                          "-1000000007 -1000000006", "0", "1 -7"})},
                {"negative_query", "3\n2 3 3\n2\n1 -1\n",
                 answers({"3 " + k_outside, "3 " + k_outside, "3 " + k_outside, "3 3", "3 3", "3 3", dp_k_outside, "1",
                          "3 3"})},
                {"query_int_max", "2\n1 1\n1\n2147483647\n",
                 answers({k_outside, k_outside, k_outside, "0", "0", "0", dp_k_outside, "2", "8"})},
                // n outside 1..2147483646. The single-pass programs take n = 0: their tables still
                // have the entry for k = 0. morvane_c12 stores no list: n of 0 or less reads no
                // requirement and gives the formula.
                {"n_zero", "0\n0\n", answers({"", "", "", n_outside, n_outside, n_outside, n_outside, n_outside, ""})},
                {"n_zero_with_queries", "0\n2\n0 1\n",
                 answers({"0 " + k_outside, "0 " + k_outside, "0 " + k_outside, n_outside, n_outside, n_outside,
                          n_outside, n_outside, "0 -2"})},
                {"n_negative", "-1\n",
                 answers({linear_n_outside, linear_n_outside, linear_n_outside, n_outside, n_outside, n_outside,
                          n_outside, n_outside, "!input ends before q"})},
                {"n_negative_with_queries", "-3\n1\n2\n",
                 answers({linear_n_outside, linear_n_outside, linear_n_outside, n_outside, n_outside, n_outside,
                          n_outside, n_outside, "-4"})},
                {"n_too_large", "2147483647\n",
                 answers({linear_n_outside, linear_n_outside, linear_n_outside, n_outside, n_outside, n_outside,
                          n_outside, n_outside, "!input ends before requirement 1 of 2147483647"})},
                // Refused by the programs whose tables are indexed by a length minus a requirement.
                {"requirement_zero", "2\n1 0\n1\n1\n",
                 answers({below_1, below_1, below_1, below_1, below_1, below_1, "2", "2", "2"})},
                {"requirement_negative", "2\n-5 1\n1\n1\n",
                 answers({below_1, below_1, below_1, below_1, below_1, below_1, "2", "2", "2"})},
                // morvane_c12: 1 + 2 (0 - (2147483647 - 1)) wraps to 5.
                {"wrapped_formula", "1\n1\n2\n2147483647 -2147483648\n",
                 answers({k_outside, k_outside, k_outside, "0 1", "0 1", "0 1", dp_k_outside, "0", "5 1"})},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(GroupsCases, groups_cases());

// Tests that cannot be read, on every program. Those that answer as they read keep the
// answers written before the refusal; morvane_dp_nnklog reads every query first, and
// morvane_k2 reads no queries at all, so a fault there does not reach it.
const std::vector<Case>& unreadable_cases() {
    static const std::vector<Case> table = [] {
        // Columns in declaration order: morvane_main, morvane_full_error, korrin_bug1,
        // morvane_nqlog, morvane_nqlog_greedy, korrin_nqlog, morvane_dp_nnklog,
        // morvane_k2, morvane_c12.
        const auto by_column = [](const std::string& linear_answers, const std::string& search_answers,
                                  const std::string& k2_answer, const std::string& c12_answers,
                                  const std::string& message) {
            const Outcome single_pass{linear_answers, message}, search{search_answers, message};
            return std::vector<Outcome>{single_pass,   single_pass, single_pass,           search, search, search,
                                        {"", message}, {k2_answer}, {c12_answers, message}};
        };
        std::vector<Case> t;
        add_column_rows(
            t, programs_in("groups"),
            {
                {"empty", "", {{"", "input ends before n"}}},
                {"cut_after_n", "3\n", {{"", "input ends before requirement 1 of 3"}}},
                {"cut_in_the_requirements", "5\n3 3 3", {{"", "input ends before requirement 4 of 5"}}},
                {"cut_in_the_last_requirement", "3\n2 3 -", {{"", "input ends before requirement 3 of 3"}}},
                // n alone: nothing is set aside for requirements that never come.
                {"n_without_its_requirements",
                 "2147483646\n1 2 3\n",
                 {{"", "input ends before requirement 4 of 2147483646"}}},
                {"text_for_n", "three\n2 3 3\n", {{"", "n: expected a number, got 'three'"}}},
                {"text_for_a_requirement",
                 "3\n2 x 3\n1\n1\n",
                 {{"", "requirement 2 of 3: expected a number, got 'x'"}}},
                {"n_beyond_32_bits", "5000000000\n1 2 3\n", {{"", "n: the number does not fit in 32 bits"}}},
                {"requirement_beyond_32_bits",
                 "3\n2 3 2147483648\n1\n1\n",
                 {{"", "requirement 3 of 3: the number does not fit in 32 bits"}}},
                {"requirement_below_32_bits",
                 "3\n-2147483649 3 3\n1\n1\n",
                 {{"", "requirement 1 of 3: the number does not fit in 32 bits"}}},
                {"requirement_beyond_64_bits",
                 "3\n2 99999999999999999999 3\n1\n1\n",
                 {{"", "requirement 2 of 3: the number does not fit in 32 bits"}}},
                // A number is the whole token: what follows its digits is not cut off.
                {"letters_glued_in_the_middle",
                 "3\n2 3x 3\n1\n1\n",
                 {{"", "requirement 2 of 3: expected a number, got '3x'"}}},
                {"sign_glued", "3\n2 3-3\n1\n1\n", {{"", "requirement 2 of 3: expected a number, got '3-3'"}}},
                {"decimal_point", "3\n2 3 3.5\n1\n1\n", {{"", "requirement 3 of 3: expected a number, got '3.5'"}}},
                {"exponent_for_n", "3e0\n2 3 3\n1\n1\n", {{"", "n: expected a number, got '3e0'"}}},
                {"hexadecimal_n", "0x3\n2 3 3\n1\n1\n", {{"", "n: expected a number, got '0x3'"}}},
                {"letters_glued_to_the_last_number", "3\n2 3 3\n1\n1z",
                 by_column("", "", "1\n", "", "query 1 of 1: expected a number, got '1z'")},
                {"hexadecimal_q", "3\n2 3 3\n0x1\n1\n",
                 by_column("", "", "1\n", "", "q: expected a number, got '0x1'")},
                {"cut_after_q", "3\n2 3 3\n3\n", by_column("", "", "1\n", "", "input ends before query 1 of 3")},
                {"q_beyond_32_bits", "3\n2 3 3\n4294967296\n1\n",
                 by_column("", "", "1\n", "", "q: the number does not fit in 32 bits")},
                {"cut_in_the_queries",
                 "3\n2 3 3\n3\n1 2",
                 {{"3\n1\n", "input ends before query 3 of 3"},
                  {"3\n0\n", "input ends before query 3 of 3"},
                  {"3\n1\n", "input ends before query 3 of 3"},
                  {"3\n1\n", "input ends before query 3 of 3"},
                  {"3\n1\n", "input ends before query 3 of 3"},
                  {"3\n1\n", "input ends before query 3 of 3"},
                  {"", "input ends before query 3 of 3"},
                  {"1\n"},
                  {"3\n2\n", "input ends before query 3 of 3"}}},
                // q counts two billion queries, two of which follow.
                {"q_without_its_queries", "11\n3 1 4 1 5 9 2 6 5 3 5\n2000000000\n1 2\n",
                 by_column("11\n11\n", "11\n11\n", "11\n", "11\n11\n", "input ends before query 3 of 2000000000")},
                {"text_for_a_query", "11\n3 1 4 1 5 9 2 6 5 3 5\n4\n1 two 3 11",
                 by_column("11\n", "11\n", "11\n", "11\n", "query 2 of 4: expected a number, got 'two'")},
                {"query_beyond_32_bits", "3\n2 3 3\n2\n1 2147483648\n",
                 by_column("3\n", "3\n", "1\n", "3\n", "query 2 of 2: the number does not fit in 32 bits")},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(GroupsUnreadable, unreadable_cases());

// morvane_dp_nnklog's rows come from the largest k, which no data backs: a table beyond
// memory is refused, naming k and n, before it is built and before any output. Under a
// limit of address space, so that the outcome does not depend on the machine; the
// address sanitizer reserves far more than the limit allows, so this runs in the release
// build only.
TEST(GroupsMemory, TableBeyondMemoryIsRefused) {
    if (built_with_address_sanitizer()) GTEST_SKIP() << "needs a run without the address sanitizer";
    struct Expected {
        std::string input, message;
    };
    for (const Expected& e : {
             Expected{"1\n1\n1\n2147483646\n",
                      "not enough memory for the table of (k + 1)(n + 1) ints, k = 2147483646, n = 1"},
             // 800 MB of ints, but every row has its own list: 3.2 GB in all.
             Expected{"1\n1\n2\n1 100000000\n",
                      "not enough memory for the table of (k + 1)(n + 1) ints, k = 100000000, n = 1"},
         }) {
        const RunResult result = run_program_under_limit("morvane_dp_nnklog", "-v 1000000", e.input);
        EXPECT_EQ(result.signal, 0) << result.describe();
        EXPECT_EQ(result.status, 1) << result.describe();
        EXPECT_NE(result.err.find("morvane_dp_nnklog: " + e.message), std::string::npos) << "it said:\n" << result.err;
        EXPECT_EQ(result.out, "");
    }
}

// Random small tests, each asking every k from 1 to n, with their true answers.
struct Suite {
    std::vector<std::string> inputs;
    std::vector<std::string> answers;
};

const Suite& small_suite() {
    static const Suite suite = [] {
        Rng rng(20260501);
        Suite s;
        for (int i = 0; i < 60; ++i) {
            s.inputs.push_back(random_groups_test(rng, rng.between_int(1, 8), rng.between_int(0, 3)));
            s.answers.push_back(groups_brute_force(s.inputs.back()));
        }
        return s;
    }();
    return suite;
}

std::string suite_answer(const std::string& input) {
    const Suite& suite = small_suite();
    for (std::size_t i = 0; i < suite.inputs.size(); ++i)
        if (suite.inputs[i] == input) return suite.answers[i];
    return groups_brute_force(input);
}

std::vector<long long> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<long long> values;
    for (long long v; in >> v;) values.push_back(v);
    return values;
}

// Success when `program` runs cleanly on every input of the suite and each of its
// answers lies on the stated side of the true one (or equals it).
enum class Side { at_most, at_least };

testing::AssertionResult stays_on_side(const std::string& program, Side side) {
    const Suite& suite = small_suite();
    for (std::size_t i = 0; i < suite.inputs.size(); ++i) {
        const RunResult result = run_program(program, suite.inputs[i], {}, 300, no_leak_check_env());
        if (!result.exited_ok() || !result.err.empty())
            return testing::AssertionFailure() << program << " ended with " << result.describe() << ":\n" << result.err;
        const std::vector<long long> got = numbers(result.out), want = numbers(suite.answers[i]);
        if (got.size() != want.size())
            return testing::AssertionFailure()
                   << program << " wrote " << got.size() << " answers for " << want.size() << " queries on:\n"
                   << suite.inputs[i];
        for (std::size_t j = 0; j < got.size(); ++j)
            if (side == Side::at_most ? got[j] > want[j] : got[j] < want[j])
                return testing::AssertionFailure() << program << " answers " << got[j] << " for query " << j + 1
                                                   << " where the true answer is " << want[j] << ", on:\n"
                                                   << suite.inputs[i];
    }
    return testing::AssertionSuccess();
}

TEST(GroupsStress, ExactProgramsMatchEverySplit) {
    EXPECT_TRUE(all_agree("groups_small", small_suite().inputs, programs_in("groups", exact_roles), suite_answer));
}

TEST(GroupsStress, FullErrorNeverAboveAndCaught) {
    EXPECT_TRUE(stays_on_side("morvane_full_error", Side::at_most));
    EXPECT_TRUE(caught_somewhere(small_suite().inputs, "morvane_full_error", suite_answer));
}

TEST(GroupsStress, Bug1NeverBelowAndCaught) {
    EXPECT_TRUE(stays_on_side("korrin_bug1", Side::at_least));
    EXPECT_TRUE(caught_somewhere(small_suite().inputs, "korrin_bug1", suite_answer));
}

TEST(GroupsStress, GreedyNeverAboveAndCaught) {
    EXPECT_TRUE(stays_on_side("morvane_nqlog_greedy", Side::at_most));
    EXPECT_TRUE(caught_somewhere(small_suite().inputs, "morvane_nqlog_greedy", suite_answer));
}

// Larger n, beyond the brute force: the other exact programs against the reference.
TEST(GroupsStress, ExactProgramsMatchReferenceOnLargerTests) {
    Rng rng(20260502);
    std::vector<std::string> inputs;
    for (int i = 0; i < 15; ++i) inputs.push_back(random_groups_test(rng, rng.between_int(9, 60), 20));
    EXPECT_TRUE(
        all_agree("groups_larger", inputs, programs_in("groups", {"correct", "slow"}), program_oracle("morvane_main")));
    // A thousand people: too many for the exact table.
    std::vector<std::string> large;
    for (int i = 0; i < 2; ++i) {
        std::vector<int> queries;
        for (int j = 0; j < 60; ++j) queries.push_back(rng.between_int(1, 1000));
        large.push_back(groups_input(random_requirements(rng, 1000), queries));
    }
    EXPECT_TRUE(all_agree("groups_large", large, {"morvane_nqlog", "korrin_nqlog"}, program_oracle("morvane_main")));
}

// One query, k = 2, on n >= 2: morvane_k2 is the reference there, and caught on the
// suite, whose tests ask several k.
TEST(GroupsStress, K2AgreesOnTheSingleQueryTwo) {
    Rng rng(20260503);
    std::vector<std::string> inputs;
    for (int i = 0; i < 40; ++i) {
        const int n = rng.between_int(2, 8);
        inputs.push_back(groups_input(random_requirements(rng, n), {2}));
    }
    EXPECT_TRUE(all_agree("groups_k2", inputs, {"morvane_k2"}, groups_brute_force));
    EXPECT_TRUE(caught_somewhere(small_suite().inputs, "morvane_k2", suite_answer));
}

// Requirements of 1 and 2 only: morvane_c12 is exact; with larger ones it is never
// below and caught.
TEST(GroupsStress, C12ExactForOnesAndTwos) {
    Rng rng(20260504);
    std::vector<std::string> inputs;
    for (int i = 0; i < 40; ++i) {
        const int n = rng.between_int(1, 8);
        const int twos_in_8 = rng.between_int(0, 8);
        std::vector<int> requirements;
        for (int p = 0; p < n; ++p)
            requirements.push_back(rng.chance(static_cast<std::uint64_t>(twos_in_8), 8) ? 2 : 1);
        std::vector<int> queries;
        for (int k = 1; k <= n; ++k) queries.push_back(k);
        inputs.push_back(groups_input(requirements, queries));
    }
    EXPECT_TRUE(all_agree("groups_c12", inputs, {"morvane_c12"}, groups_brute_force));
}

TEST(GroupsStress, C12NeverBelowAndCaught) {
    EXPECT_TRUE(stays_on_side("morvane_c12", Side::at_least));
    EXPECT_TRUE(caught_somewhere(small_suite().inputs, "morvane_c12", suite_answer));
}

}  // namespace
