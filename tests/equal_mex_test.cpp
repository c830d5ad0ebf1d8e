// Equal MEX: every program's answers and refusals as a case table (hoskan_bitset at its
// largest n in the release build only), and the tests they cannot read as another; the
// three exact counters against the MEX of every range; hoskan_id's formula where 1
// stands at opposite ends, and caught elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cases.hpp"
#include "equal_mex.hpp"
#include "process.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

std::vector<int> identity(int n) {
    std::vector<int> values;
    for (int v = 1; v <= n; ++v) values.push_back(v);
    return values;
}

std::vector<int> reversed(std::vector<int> values) {
    std::reverse(values.begin(), values.end());
    return values;
}

// 2..n in random order behind 1, and 2..n in random order before it: the count is
// hoskan_id's formula, and random order is the cheapest for the bit set's resets.
std::string one_first_and_last(int n, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<int> rest = rng.permutation(n - 1);
    for (int& v : rest) ++v;
    std::vector<int> p = {1}, q;
    p.insert(p.end(), rest.begin(), rest.end());
    rng.shuffle(rest);
    q = rest;
    q.push_back(1);
    return equal_mex_input(p, q);
}

const std::vector<Case>& equal_mex_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> cases;
        // Columns in declaration order: hoskan_ok, hoskan_n2, hoskan_bitset, hoskan_id.
        Rng rng(70101);
        const std::vector<int> shuffled = rng.permutation(200199);
        add_column_rows(
            cases, programs_in("equal_mex"),
            {
                {"one_value", "1\n1\n1\n", answers({"1"})},
                {"two_same", "2\n1 2\n1 2\n", answers({"3", "3", "3", "1"})},
                {"four_same", "4\n2 4 1 3\n2 4 1 3\n", answers({"10", "10", "10", "4"})},
                {"four_same_sorted", "4\n1 2 3 4\n1 2 3 4\n", answers({"10", "10", "10", "4"})},
                {"three", "3\n3 1 2\n2 1 3\n", answers({"4", "4", "4", "2"})},
                {"three_reversed", "3\n1 2 3\n3 2 1\n", answers({"2"})},
                {"four", "4\n2 1 4 3\n1 3 2 4\n", answers({"4"})},
                {"four_reversed", "4\n1 2 3 4\n4 3 2 1\n", answers({"4"})},
                {"five", "5\n2 5 1 3 4\n4 1 2 5 3\n", answers({"6", "6", "6", "7"})},
                {"any_white_space", "\t5\r\n2 5\n\n1 3   4\t4 1 2 5 3", answers({"6", "6", "6", "7"})},
                // Outside the contract: nothing is read after n.
                {"no_values", "0\n", answers({"1", "0", "0", "2"})},
                {"negative_n", "-7\n1 2\n", answers({"1", "0", "0", "37"})},
                // The most negative n whose n(n + 1) fits in 64 bits, and the most negative n.
                {"formula_at_its_limit", "-3037000500\n", answers({"1", "0", "0", "4611686023055625752"})},
                {"most_negative_n", "-9223372036854775808\n", answers({"1", "0", "0", "!fit in 64 bits"})},
                // The whole range holds every value the bit set has, so its get_mex finds no bit
                // left and says 5050 on both sides: some 4 * 10^10 resets, the release build only.
                {"ends_at_5049",
                 one_first_and_last(5049, 70102),
                 {answers("12738629"), answers("12738629"),
                  built_with_address_sanitizer() ? not_run : answers("12738629"), answers("12738629")}},
                {"ends_at_5050", one_first_and_last(5050, 70103),
                 answers({"12743677", "12743677", "!n must be at most 5049", "12743677"})},
                // Counts beyond 32 bits at the largest tables (each test binary run builds them
                // once); hoskan_n2 is quadratic.
                {"same_at_200199",
                 equal_mex_input(shuffled, shuffled),
                 {answers("20039919900"), not_run, answers("!n must be at most 5049"), answers("20039519504")}},
                {"reversed_at_200200", equal_mex_input(identity(200200), reversed(identity(200200))),
                 answers({"!n must be at most 200199", "!n must be at most 200198", "!n must be at most 5049",
                          "20039719702"})},
            });
        // Refused on n alone, before any value is read.
        const std::vector<Case> refusals = {
            refusal("beyond_the_spans", {"hoskan_ok"}, "200200\n", "n must be at most 200199"),
            refusal("beyond_the_walk", {"hoskan_n2"}, "200199\n", "n must be at most 200198"),
            refusal("beyond_the_tables", {"hoskan_id"}, "200201\n", "n must be at most 200200"),
            refusal("beyond_the_bit_set", {"hoskan_bitset"}, "5050\n", "n must be at most 5049"),
            refusal("far_beyond_the_tables", programs_in("equal_mex"), "9223372036854775807\n", "n must be at most"),
            refusal("formula_beyond_64_bits", {"hoskan_id"}, "-3037000501\n", "fit in 64 bits"),
            refusal("value_above_n", {"hoskan_ok", "hoskan_n2"}, "3\n1 2 4\n1 2 3\n", "every value must lie in 1..n"),
            refusal("value_zero", {"hoskan_ok", "hoskan_n2"}, "3\n1 2 3\n1 0 3\n", "every value must lie in 1..n"),
            refusal("value_beyond_the_tables", {"hoskan_ok", "hoskan_n2"}, "3\n1 2 3\n1 2 200200\n",
                    "every value must lie in 1..n"),
            refusal("values_missing", {"hoskan_ok", "hoskan_n2"}, "3\n1 2 3\n1 2\n",
                    "input ends before q value 3 of 3"),
            refusal("value_negative", {"hoskan_ok", "hoskan_n2"}, "3\n1 -2 3\n1 2 3\n", "every value must lie in 1..n"),
            refusal("value_negative", {"hoskan_bitset"}, "3\n1 -2 3\n1 2 3\n", "every value must lie in 0..5049"),
            refusal("value_5050", {"hoskan_bitset"}, "3\n1 2 3\n1 5050 3\n", "every value must lie in 0..5049"),
        };
        cases.insert(cases.end(), refusals.begin(), refusals.end());
        return cases;
    }();
    return table;
}

CASE_TABLE_TEST(EqualMexCases, equal_mex_cases());

// Tests that cannot be read, on every program: refused before anything is written. All
// four read every number in 64 bits, p's values before q's.
const std::vector<Case>& unreadable_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        add_column_rows(
            t, programs_in("equal_mex"),
            {
                {"empty", "", {{"", "input ends before n"}}},
                {"cut_in_n", "-", {{"", "input ends before n"}}},
                {"cut_after_n", "3\n", {{"", "input ends before value 1 of 3"}}},
                {"cut_in_p", "10\n3 1 4 10 5", {{"", "input ends before value 6 of 10"}}},
                {"cut_after_p", "3\n1 2 3\n", {{"", "input ends before q value 1 of 3"}}},
                {"cut_in_the_last_number", "3\n1 2 3\n3 2 -", {{"", "input ends before q value 3 of 3"}}},
                {"text_for_n", "three\n1 2 3\n3 2 1\n", {{"", "n: expected a number, got 'three'"}}},
                {"text_for_a_value", "3\n1 x 3\n3 2 1\n", {{"", "value 2 of 3: expected a number, got 'x'"}}},
                // A number is the whole token: what follows its digits is not cut off.
                {"letters_glued_to_the_last_number",
                 "3\n1 2 3\n3 2 1x",
                 {{"", "q value 3 of 3: expected a number, got '1x'"}}},
                {"letters_glued_in_the_middle",
                 "3\n1 2abc 3\n3 2 1\n",
                 {{"", "value 2 of 3: expected a number, got '2abc'"}}},
                {"sign_glued", "3\n1 2-3\n3 2 1\n", {{"", "value 2 of 3: expected a number, got '2-3'"}}},
                {"decimal_point", "3\n1 2 3\n3.5 2 1\n", {{"", "q value 1 of 3: expected a number, got '3.5'"}}},
                {"exponent_for_n", "3e0\n1 2 3\n3 2 1\n", {{"", "n: expected a number, got '3e0'"}}},
                {"hexadecimal_n", "0x10\n2 1 3 4\n1 4 2 3\n", {{"", "n: expected a number, got '0x10'"}}},
                {"beyond_64_bits",
                 "3\n1 2 3\n3 2 9223372036854775808\n",
                 {{"", "q value 3 of 3: the number does not fit in 64 bits"}}},
                {"n_below_64_bits", "-9223372036854775809\n", {{"", "n: the number does not fit in 64 bits"}}},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(EqualMexUnreadable, unreadable_cases());

// The count by the definition: the MEX of every range of p and of q, each range one
// position longer than the one before it with the same left end.
std::string every_range_mex(const std::string& input) {
    std::istringstream in(input);
    std::size_t n = 0;
    in >> n;
    std::vector<std::size_t> p(n), q(n);
    for (std::size_t& x : p) in >> x;
    for (std::size_t& x : q) in >> x;
    if (!in) throw std::invalid_argument("expected n and 2n values");
    long long count = 0;
    for (std::size_t l = 0; l < n; ++l) {
        std::vector<bool> in_p(n + 2), in_q(n + 2);
        std::size_t mex_p = 1, mex_q = 1;
        for (std::size_t r = l; r < n; ++r) {
            if (p[r] < 1 || p[r] > n || q[r] < 1 || q[r] > n) throw std::invalid_argument("values must lie in 1..n");
            in_p[p[r]] = true;
            in_q[q[r]] = true;
            while (in_p[mex_p]) ++mex_p;
            while (in_q[mex_q]) ++mex_q;
            if (mex_p == mex_q) ++count;
        }
    }
    return std::to_string(count) + "\n";
}

const std::vector<EqualMexShape> shapes = {EqualMexShape::random, EqualMexShape::same, EqualMexShape::reversed,
                                           EqualMexShape::one_at_ends};

// Every pair of permutations of 1..3 and below.
std::vector<std::string> all_small_pairs() {
    std::vector<std::string> inputs;
    for (int n = 1; n <= 3; ++n) {
        std::vector<int> p = identity(n);
        do {
            std::vector<int> q = identity(n);
            do inputs.push_back(equal_mex_input(p, q));
            while (std::next_permutation(q.begin(), q.end()));
        } while (std::next_permutation(p.begin(), p.end()));
    }
    return inputs;
}

std::vector<std::string> random_tests(std::uint64_t seed, const std::vector<int>& sizes,
                                      const std::vector<EqualMexShape>& chosen) {
    Rng rng(seed);
    std::vector<std::string> inputs;
    for (int n : sizes)
        for (EqualMexShape shape : chosen) inputs.push_back(random_equal_mex_test(rng, n, shape));
    return inputs;
}

std::vector<int> sizes_from(int first, int last, int step) {
    std::vector<int> sizes;
    for (int n = first; n <= last; n += step) sizes.push_back(n);
    return sizes;
}

std::vector<std::string> exact_programs() { return programs_in("equal_mex", exact_roles); }

TEST(EqualMexStress, ExactCountersOnEverySmallPair) {
    EXPECT_TRUE(all_agree("equal_mex_all_small", all_small_pairs(), exact_programs(), every_range_mex));
}

TEST(EqualMexStress, ExactCountersOnRandomPermutations) {
    EXPECT_TRUE(all_agree("equal_mex_random", random_tests(70201, sizes_from(4, 60, 7), shapes), exact_programs(),
                          every_range_mex));
}

TEST(EqualMexStress, ExactCountersOnLongerPermutations) {
    EXPECT_TRUE(all_agree("equal_mex_longer", random_tests(70202, {300}, shapes), exact_programs(), every_range_mex));
    EXPECT_TRUE(
        all_agree("equal_mex_long", random_tests(70203, {3000}, shapes), {"hoskan_ok", "hoskan_n2"}, every_range_mex));
}

// 1 first in one permutation and last in the other, p = 1..n with q = n..1 among them.
TEST(EqualMexStress, FormulaHoldsWithOneAtOppositeEnds) {
    std::vector<std::string> inputs = random_tests(70204, sizes_from(1, 40, 4), {EqualMexShape::one_at_ends});
    for (int n : {2, 7, 100}) inputs.push_back(equal_mex_input(identity(n), reversed(identity(n))));
    inputs.push_back(one_first_and_last(1000, 70205));
    EXPECT_TRUE(all_agree("equal_mex_formula", inputs, programs_in("equal_mex"), every_range_mex));
}

TEST(EqualMexStress, FormulaCaughtElsewhere) {
    EXPECT_TRUE(caught_somewhere(random_tests(70206, sizes_from(3, 30, 3), {EqualMexShape::random}), "hoskan_id",
                                 every_range_mex));
}

}  // namespace
