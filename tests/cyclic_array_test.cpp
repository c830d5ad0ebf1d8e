// Cyclic ±1 array: every program's answers as case tables (outputs written with ↵ for a
// newline and ␣ for a trailing space), the refusals and the tests they cannot read; the
// reference and the search against a brute force of the shortest length, an independent
// checker of the contract on the programs where their arrays qualify, and each wrong
// program caught where its fault lies.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cases.hpp"
#include "process.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

// "4↵1 2 3 2␣↵" to the bytes it stands for.
std::string bytes(const std::string& shown) {
    std::string text;
    for (std::size_t i = 0; i < shown.size();) {
        if (shown.compare(i, 3, "↵") == 0) {
            text += '\n';
            i += 3;
        } else if (shown.compare(i, 3, "␣") == 0) {
            text += ' ';
            i += 3;
        } else {
            text += shown[i++];
        }
    }
    return text;
}

// Outputs written as above, one per column (or one for every column).
std::vector<Outcome> outputs(const std::vector<std::string>& shown) {
    std::vector<Outcome> outcomes;
    for (const std::string& one : shown) outcomes.push_back({bytes(one)});
    return outcomes;
}

// The five constructions (every program but the search), the two that hold 64-bit elements,
// and the two that compute in 32 bits.
const std::vector<std::string> constructions = {"pelliter_ok", "pelliter_wa_overflow", "korrin_overflow",
                                                "korrin_bug_overflow", "pelliter_wa_gr2"};
const std::vector<std::string> wide = {"pelliter_ok", "pelliter_wa_overflow"};
const std::vector<std::string> korrin = {"korrin_overflow", "korrin_bug_overflow"};

const std::vector<Case>& constructor_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> cases;
        add_column_rows(
            cases, constructions,
            {
                {"t1", "3 1 1",
                 outputs({"4↵1 2 3 2↵", "4↵1 2 3 2↵", "4↵1 2 3 2␣↵", "4↵1 2 3 2␣↵", "8↵1 0 1 0 1 0 -1 0↵"})},
                {"t0", "3 1 0", outputs({"4↵", "4↵", "4↵", "4↵", "8↵"})},
                {"t2", "3 1 2", outputs({"4↵1 2 3 2↵", "4↵1 2 3 2↵", "4↵", "4↵", "8↵"})},
                {"t_minus_1", "3 1 -1", outputs({"4↵1 2 3 2↵", "4↵1 2 3 2↵", "4↵", "4↵", "8↵"})},
                {"equal_t1", "5 5 1", outputs({"1↵5↵", "1↵5↵", "1↵5↵", "0↵5␣↵", "1↵5↵"})},
                {"equal_t0", "5 5 0", outputs({"1↵", "1↵", "1↵", "0↵", "1↵"})},
                {"equal_t2", "5 5 2", outputs({"1↵5↵", "1↵5↵", "1↵", "0↵", "1↵"})},
                {"zero_zero", "0 0 1", outputs({"1↵0↵", "1↵0↵", "1↵0↵", "0↵0␣↵", "1↵0↵"})},
                {"a_is_b_plus_1", "2 1 1", outputs({"2↵1 2↵", "2↵1 2↵", "2↵1 2␣↵", "2↵1 2␣↵", "6↵1 0 1 0 -1 0↵"})},
                {"b_zero", "2 0 1", outputs({"4↵0 1 2 1↵", "4↵0 1 2 1↵", "4↵0 1 2 1␣↵", "4↵0 1 2 1␣↵", "4↵1 0 1 0↵"})},
                {"a_zero", "0 -1 1", outputs({"2↵-1 0↵", "2↵-1 0↵", "2↵-1 0␣↵", "2↵-1 0␣↵", "2↵-1 0↵"})},
                {"across_zero", "2 -1 1",
                 outputs({"6↵-1 0 1 2 1 0↵", "6↵-1 0 1 2 1 0↵", "6↵-1 0 1 2 1 0␣↵", "6↵-1 0 1 2 1 0␣↵",
                          "6↵1 0 1 0 -1 0↵"})},
                {"across_zero_2", "1 -2 1",
                 outputs({"6↵-2 -1 0 1 0 -1↵", "6↵-2 -1 0 1 0 -1↵", "6↵-2 -1 0 1 0 -1␣↵", "6↵-2 -1 0 1 0 -1␣↵",
                          "6↵1 0 -1 0 -1 0↵"})},
                {"negative", "-1 -2 1", outputs({"2↵-2 -1↵", "2↵-2 -1↵", "2↵-2 -1␣↵", "2↵-2 -1␣↵", "4↵-1 0 -1 0↵"})},
                {"negative_2", "-1 -3 1",
                 outputs(
                     {"4↵-3 -2 -1 -2↵", "4↵-3 -2 -1 -2↵", "4↵-3 -2 -1 -2␣↵", "4↵-3 -2 -1 -2␣↵", "6↵-1 0 -1 0 -1 0↵"})},
                // korrin_bug_overflow's descending run stays empty: a - 1 would wrap to 2147483647.
                {"int_min_equal", "-2147483648 -2147483648 1",
                 outputs({"1↵-2147483648↵", "1↵-2147483648↵", "1↵-2147483648↵", "0↵-2147483648␣↵", "1↵-2147483648↵"})},
                {"any_white_space", "\t2\n\n-1  \r\n 0", outputs({"6↵"})},
            });
        add_column_rows(
            cases, wide,
            {
                {"beyond_32_bit", "2147483648 2147483646 1",
                 outputs({"4↵2147483646 2147483647 2147483648 2147483647↵",
                          "4↵2147483646 2147483647 -2147483648 2147483647↵"})},
                {"beyond_32_bit_equal", "4294967301 4294967301 1", outputs({"1↵4294967301↵", "1↵5↵"})},
                {"huge_length", "1000000000000000000 -999999999999999999 0", outputs({"3999999999999999998↵"})},
                {"length_beyond_32_bit", "1500000000 -1500000000 0", outputs({"6000000000↵"})},
                {"int_max", "2147483647 2147483646 1", outputs({"2↵2147483646 2147483647↵"})},
                // Outside the contract the length wraps as 64-bit arithmetic; a < b gives a negative one.
                {"a_below_b_length_only", "0 1 0", outputs({"-2↵"})},
                {"doubled_difference_wraps", "9223372036854775807 -9223372036854775808 0", outputs({"-2↵"})},
                // The length line stands; then the array is refused.
                {"array_of_2_pow_32", "2147483648 0 1", {{"4294967296\n", "2^32"}}},
                {"huge_array", "1000000000000000000 -999999999999999999 -1", {{"3999999999999999998\n", "2^32"}}},
                {"array_for_a_below_b", "0 1 1", {{"-2\n", "a < b"}}},
            });
        add_column_rows(
            cases, korrin,
            {
                {"wrapped_length", "1500000000 -1500000000 0", outputs({"1705032704↵"})},
                // The ascending run ends at a = 2147483647 instead of counting past it.
                {"int_max", "2147483647 2147483646 1", outputs({"2↵2147483646 2147483647␣↵"})},
                {"int_max_equal", "2147483647 2147483647 1", outputs({"1↵2147483647↵", "0↵2147483647␣↵"})},
                {"a_beyond_32_bit", "2147483648 2147483646 1", {{"", "a: the number does not fit in 32 bits"}}},
                {"b_beyond_32_bit", "0 -2147483649 0", {{"", "b: the number does not fit in 32 bits"}}},
            });
        cases.push_back({.name = "beyond_32_bit_equal",
                         .programs = {"pelliter_wa_gr2"},
                         .input = "4294967301 4294967301 1",
                         .output = "1\n4294967301\n"});
        // pelliter_wa_gr2 builds before it writes: nothing reaches standard output.
        for (const auto& [name, input] : std::vector<std::pair<std::string, std::string>>{
                 {"pairs_beyond_2_pow_32", "1500000000 -1500000000 0"},
                 {"pairs_of_large_a_and_b", "2147483648 2147483646 1"},
                 {"pairs_of_huge_b", "1000000000000000000 -9223372036854775808 0"},
                 {"pairs_at_the_limit", "1073741824 -1073741824 0"},  // exactly 2^31 pairs
             })
            cases.push_back(refusal(name, {"pelliter_wa_gr2"}, input, "2^32"));
        return cases;
    }();
    return table;
}

CASE_TABLE_TEST(CyclicArrayCases, constructor_cases());

// Tests that cannot be read, on every program: each reads a, b and t before it writes
// anything, so nothing reaches standard output.
const std::vector<Case>& unreadable_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> rows;
        const Outcome a_beyond_32_bits{"", "a: the number does not fit in 32 bits"};
        const Outcome b_beyond_32_bits{"", "b: the number does not fit in 32 bits"};
        const Outcome a_beyond_64_bits{"", "a: the number does not fit in 64 bits"};
        const Outcome b_beyond_64_bits{"", "b: the number does not fit in 64 bits"};
        // Columns in declaration order: pelliter_ok, pelliter_wa_overflow, korrin_overflow,
        // korrin_bug_overflow, pelliter_wa_gr2, pelliter_tl.
        add_column_rows(rows, programs_in("cyclic_array"),
                        {
                            {"empty", "", {{"", "input ends before a"}}},
                            {"cut_in_a", "-", {{"", "input ends before a"}}},
                            {"a_alone", "50", {{"", "input ends before b"}}},
                            {"cut_before_t", "3 1\n", {{"", "input ends before t"}}},
                            {"cut_in_t", "3 1 -", {{"", "input ends before t"}}},
                            {"text_for_b", "50 x 1", {{"", "b: expected a number, got 'x'"}}},
                            {"text_for_t", "3 1 yes\n", {{"", "t: expected a number, got 'yes'"}}},
                            // A number is the whole token: what follows its digits is not cut off.
                            {"letters_glued_to_t", "3 1 1x\n", {{"", "t: expected a number, got '1x'"}}},
                            {"letters_glued_to_b", "3 1abc 1\n", {{"", "b: expected a number, got '1abc'"}}},
                            {"sign_glued", "3-1 1\n", {{"", "a: expected a number, got '3-1'"}}},
                            {"decimal_point", "3 1.5 1\n", {{"", "b: expected a number, got '1.5'"}}},
                            {"exponent", "3e2 1 0\n", {{"", "a: expected a number, got '3e2'"}}},
                            {"hexadecimal_t", "3 1 0x1\n", {{"", "t: expected a number, got '0x1'"}}},
                            {"control_character_shown", "3 1 1\x01\n", {{"", "t: expected a number, got '1\\x01'"}}},
                            {"t_beyond_32_bits", "3 1 2147483648\n", {{"", "t: the number does not fit in 32 bits"}}},
                            {"a_beyond_64_bits",
                             "9223372036854775808 1 1\n",
                             {a_beyond_64_bits, a_beyond_64_bits, a_beyond_32_bits, a_beyond_32_bits, a_beyond_64_bits,
                              a_beyond_64_bits}},
                            {"b_below_64_bits",
                             "0 -9223372036854775809 0\n",
                             {b_beyond_64_bits, b_beyond_64_bits, b_beyond_32_bits, b_beyond_32_bits, b_beyond_64_bits,
                              b_beyond_64_bits}},
                            // Read in 64 bits elsewhere: a = b answers 1, and the search finds nothing.
                            {"beyond_32_bits",
                             "4294967301 4294967301 0\n",
                             {{"1\n"}, {"1\n"}, a_beyond_32_bits, a_beyond_32_bits, {"1\n"}, {"", "no answer"}}},
                        });
        return rows;
    }();
    return table;
}

CASE_TABLE_TEST(CyclicArrayUnreadable, unreadable_cases());

const std::vector<Case>& search_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> cases;
        add_column_rows(cases, {"pelliter_tl"},
                        {
                            {"a_zero", "0 -1 1", outputs({"2↵0 -1↵"})},
                            {"a_zero_longer", "0 -3 1", outputs({"6↵0 -1 -2 -3 -2 -1↵"})},
                            {"across_zero", "2 -1 1", outputs({"6↵0 -1 0 1 0 1↵"})},
                            {"across_zero_2", "1 -2 1", outputs({"6↵0 -1 -2 -1 0 1↵"})},
                            {"pairs", "5 -3 1", outputs({"16↵0 -1 -2 -3 -2 -1 0 1 0 1 0 1 0 1 0 1↵"})},
                            {"pairs_t0", "5 -3 0", outputs({"16↵"})},
                            {"zero_zero", "0 0 1", outputs({"2↵0 -1↵"})},
                            {"zero_zero_t0", "0 0 0", outputs({"2↵"})},
                            {"negative_t", "2 -1 -1", outputs({"6↵0 -1 0 1 0 1↵"})},
                        });
        cases.push_back(refusal("a_below_b", {"pelliter_tl"}, "1 2 1", "a >= b"));
        cases.push_back(refusal("a_below_b_negative", {"pelliter_tl"}, "-5 -3 0", "a >= b"));
        // Inputs the search never answers: it gives up at its bound, promptly.
        for (const char* input : {"3 1 1", "2 2 1", "1 0 0", "-1 -2 1", "-1 -1 1", "-2 -5 1"}) {
            std::string name = std::string("unanswered_") + input;
            for (char& c : name)
                if (c == ' ')
                    c = '_';
                else if (c == '-')
                    c = 'm';
            cases.push_back(refusal(name, {"pelliter_tl"}, input, "no answer"));
        }
        return cases;
    }();
    return table;
}

CASE_TABLE_TEST(CyclicArraySearchCases, search_cases());

// The contract, checked from the output alone: the length line is 2(a - b), or 1 when
// a = b; with the array, one line of that many numbers separated by single spaces that
// reads as a cycle with neighbours 1 apart (the single element a when a = b), whose strict
// local maxima sum to a and strict local minima to b.
testing::AssertionResult valid_answer(long long a, long long b, const std::string& out, bool with_array) {
    const long long length = a == b ? 1 : 2 * (a - b);
    const std::size_t first_end = out.find('\n');
    if (first_end == std::string::npos || out.substr(0, first_end) != std::to_string(length))
        return testing::AssertionFailure() << "length line should be " << length;
    const std::string rest = out.substr(first_end + 1);
    if (!with_array) {
        if (rest.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "nothing should follow the length line";
    }
    if (rest.empty() || rest.back() != '\n' || rest.find('\n') != rest.size() - 1)
        return testing::AssertionFailure() << "the array should be one line";
    const std::string line = rest.substr(0, rest.size() - 1);
    if (line.empty() || line.front() == ' ' || line.back() == ' ' || line.find("  ") != std::string::npos)
        return testing::AssertionFailure() << "elements should be separated by single spaces";
    std::vector<long long> c;
    std::istringstream in(line);
    for (long long x; in >> x;) c.push_back(x);
    if (!in.eof()) return testing::AssertionFailure() << "the array line holds something other than numbers";
    if (static_cast<long long>(c.size()) != length)
        return testing::AssertionFailure() << "array has " << c.size() << " elements, length says " << length;
    if (c.size() == 1) {
        if (c[0] == a) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the one-element array should be {" << a << "}";
    }
    const std::size_t m = c.size();
    long long maxima = 0, minima = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const long long x = c[i], next = c[(i + 1) % m], prev = c[(i + m - 1) % m];
        if (x - next != 1 && next - x != 1)
            return testing::AssertionFailure() << "elements " << i << " and " << (i + 1) % m << " are not 1 apart";
        if (x > next && x > prev) maxima += x;
        if (x < next && x < prev) minima += x;
    }
    if (maxima != a || minima != b)
        return testing::AssertionFailure() << "maxima sum to " << maxima << " and minima to " << minima;
    return testing::AssertionSuccess();
}

struct Input {
    long long a, b;
    int t;
    std::string text() const { return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(t) + "\n"; }
};

Input parse_input(const std::string& text) {
    Input input{};
    std::istringstream(text) >> input.a >> input.b >> input.t;
    return input;
}

std::vector<std::string> texts(const std::vector<Input>& inputs) {
    std::vector<std::string> all;
    for (const Input& input : inputs) all.push_back(input.text());
    return all;
}

// Random inputs with lo <= b <= a <= hi, t drawn from `flags`, kept where `keep` holds.
template <class Keep>
std::vector<Input> random_inputs(std::uint64_t seed, int count, long long lo, long long hi,
                                 const std::vector<int>& flags, Keep keep) {
    Rng rng(seed);
    std::vector<Input> inputs;
    while (static_cast<int>(inputs.size()) < count) {
        const long long a = rng.between(lo, hi), b = rng.between(lo, a);
        const int t = flags[static_cast<std::size_t>(rng.between(0, static_cast<long long>(flags.size()) - 1))];
        if (keep(a, b)) inputs.push_back({a, b, t});
    }
    return inputs;
}

const auto any_input = [](long long, long long) { return true; };

// The contract checker on each output; the array is asked for when t != 0, or for t = 1
// alone with `array_for_t1_only`.
Checker contract(bool array_for_t1_only) {
    return [array_for_t1_only](const std::string& text, const std::string& out) {
        const Input input = parse_input(text);
        return valid_answer(input.a, input.b, out, array_for_t1_only ? input.t == 1 : input.t != 0);
    };
}

TEST(CyclicArrayChecker, ReferenceAnswersAreValid) {
    const auto inputs = random_inputs(61011, 60, -60, 60, {1, 1, 0, 2, -1}, any_input);
    EXPECT_TRUE(all_accepted("cyclic_reference", texts(inputs), {"pelliter_ok"}, contract(false)));
}

TEST(CyclicArrayChecker, PairArraysAreValidWhenAIsNonNegativeAndBNonPositive) {
    const auto inputs =
        random_inputs(61012, 40, -60, 60, {1, 1, 0}, [](long long a, long long b) { return a >= 0 && b <= 0; });
    EXPECT_TRUE(all_accepted("cyclic_pairs", texts(inputs), {"pelliter_wa_gr2"}, contract(true)));
}

TEST(CyclicArrayChecker, SearchAnswersAreValidWhenAIsNonNegativeAndBNegative) {
    const auto inputs =
        random_inputs(61021, 40, -60, 60, {1, 1, -1, 0}, [](long long a, long long b) { return a >= 0 && b < 0; });
    EXPECT_TRUE(all_accepted("cyclic_search", texts(inputs), {"pelliter_tl"}, contract(false)));
}

// The checker itself rejects the ways an answer can go wrong.
TEST(CyclicArrayChecker, RejectsBrokenAnswers) {
    EXPECT_TRUE(valid_answer(2, -1, "6\n-1 0 1 2 1 0\n", true));
    EXPECT_TRUE(valid_answer(5, 5, "1\n5\n", true));
    EXPECT_FALSE(valid_answer(2, -1, "6\n-1 0 1 2 1 0 \n", true));     // trailing space
    EXPECT_FALSE(valid_answer(2, -1, "6\n-1 0 1 2 1 0", true));        // no newline
    EXPECT_FALSE(valid_answer(2, -1, "8\n1 0 1 0 1 0 -1 0\n", true));  // wrong length
    EXPECT_FALSE(valid_answer(2, -1, "6\n-1 0 1 2 3 0\n", true));      // a step of 3
    EXPECT_FALSE(valid_answer(3, 1, "4\n1 2 1 2\n", true));            // maxima sum to 4
    EXPECT_FALSE(valid_answer(0, 0, "2\n0 -1\n", true));               // the contract says 1
    EXPECT_FALSE(valid_answer(5, 5, "1\n4\n", true));
    EXPECT_FALSE(valid_answer(3, 1, "4\n1 2 3 2\n", false));  // array not asked for
}

// The length of the shortest cyclic ±1 array with maxima summing to a and minima to b, by
// trying every one of up to 16 elements: each choice of steps up or down that comes back to
// its start, started at 0 and then shifted (a shift by s adds s times the number of maxima
// to the maxima's sum, and as much to the minima's). The single element a for a = b is the
// contract's own rule.
long long shortest_length(long long a, long long b) {
    if (a == b) return 1;
    constexpr int longest = 16;
    for (int m = 2; m <= longest; ++m)
        for (unsigned steps = 0; steps < 1u << m; ++steps) {  // bit i: element i + 1 is above element i
            if (2 * std::popcount(steps) != m) continue;
            long long x = 0, maxima = 0, minima = 0, peaks = 0;
            for (int i = 0; i < m; ++i) {
                const bool up_in = (steps >> ((i + m - 1) % m)) & 1, up_out = (steps >> i) & 1;
                if (up_in && !up_out) {
                    maxima += x;
                    ++peaks;
                }
                if (!up_in && up_out) minima += x;
                x += up_out ? 1 : -1;
            }
            if (maxima - minima == a - b && (a - maxima) % peaks == 0) return m;
        }
    throw std::invalid_argument("no cyclic ±1 array of up to 16 elements for " + std::to_string(a) + " " +
                                std::to_string(b));
}

// Every a from -4 to 4 with every b up to 8 below it, t in turn 1, 0, 2 and -1.
std::vector<Input> small_inputs() {
    std::vector<Input> inputs;
    for (long long a = -4; a <= 4; ++a)
        for (long long b = a - 8; b <= a; ++b) {
            const int flags[] = {1, 0, 2, -1};
            inputs.push_back({a, b, flags[inputs.size() % 4]});
        }
    return inputs;
}

// The length line is the brute force's, and the answer meets the contract.
testing::AssertionResult shortest_and_valid(const std::string& text, const std::string& out) {
    const Input input = parse_input(text);
    const std::string length = std::to_string(shortest_length(input.a, input.b));
    if (out.substr(0, out.find('\n')) != length)
        return testing::AssertionFailure() << "the shortest array has " << length << " elements";
    return valid_answer(input.a, input.b, out, input.t != 0);
}

TEST(CyclicArrayStress, ReferenceIsShortestOnSmallValues) {
    EXPECT_TRUE(all_accepted("cyclic_shortest", texts(small_inputs()), {"pelliter_ok"}, shortest_and_valid));
}

// The search on the inputs it answers, a >= 0 > b.
TEST(CyclicArrayStress, SearchIsShortestWhereItAnswers) {
    std::vector<Input> answered;
    for (const Input& input : small_inputs())
        if (input.a >= 0 && input.b < 0) answered.push_back(input);
    EXPECT_TRUE(all_accepted("cyclic_search_shortest", texts(answered), {"pelliter_tl"}, shortest_and_valid));
}

// Each wrong program differs from the reference on valid inputs where its fault lies: 32-bit
// elements past 2^31, a length past 2^31 in 32-bit arithmetic, a = b without its own case,
// pairs of 1 0 and -1 0 where a and b have the same sign. Without the array (t = 0) but for
// the first, so that no other valid array or the korrin programs' trailing space counts.
TEST(CyclicArrayStress, WrongProgramsAreCaught) {
    struct Fault {
        std::string program;
        std::vector<Input> inputs;
    };
    const std::vector<Fault> faults = {
        {"pelliter_wa_overflow", random_inputs(61031, 20, 2147483638, 2147483658, {1, 2, -1}, any_input)},
        {"korrin_overflow", random_inputs(61032, 20, -2147483648LL, 2147483647, {0}, any_input)},
        {"korrin_bug_overflow", random_inputs(61033, 20, -5, 5, {0}, any_input)},
        {"pelliter_wa_gr2", random_inputs(61034, 20, -30, 30, {0}, any_input)},
    };
    for (const Fault& fault : faults)
        EXPECT_TRUE(caught_somewhere(texts(fault.inputs), fault.program, program_oracle("pelliter_ok")));
}

// Where a variant's output is the reference's by its definition, on small values.
TEST(CyclicArrayStress, VariantsFollowTheReferenceOnSmallValues) {
    const auto inputs = random_inputs(61013, 30, -40, 40, {1, 1, 0, 2, -1}, any_input);
    std::map<std::string, std::string> reference;
    const Oracle reference_output = [&reference](const std::string& input) {
        auto [it, added] = reference.try_emplace(input);
        if (added) it->second = program_oracle("pelliter_ok")(input);
        return it->second;
    };
    const std::vector<std::string> all = texts(inputs);
    EXPECT_TRUE(all_agree("cyclic_wa_overflow", all, {"pelliter_wa_overflow"}, reference_output));

    // The korrin programs: the array for t = 1 only, with a space before its newline.
    const auto korrin_form = [&](const std::string& text, bool equal_case) {
        const Input input = parse_input(text);
        if (input.a == input.b && !equal_case)
            return std::string("0\n") + (input.t == 1 ? std::to_string(input.a) + " \n" : "");
        std::string out = reference_output(text);
        const std::size_t first_end = out.find('\n') + 1;
        if (input.t != 1) return out.substr(0, first_end);
        if (input.a != input.b) {
            // The space goes before the final newline (not by insert: g++ 12 warns falsely,
            // -Wrestrict, on it at -O3).
            out.pop_back();
            out += " \n";
        }
        return out;
    };
    EXPECT_TRUE(all_agree("cyclic_korrin", all, {"korrin_overflow"},
                          [&](const std::string& text) { return korrin_form(text, true); }));
    EXPECT_TRUE(all_agree("cyclic_korrin_bug", all, {"korrin_bug_overflow"},
                          [&](const std::string& text) { return korrin_form(text, false); }));
}

// The search nests as deep as its array is long; with a small stack it must still answer.
TEST(CyclicArraySearch, DeepAnswerNeedsNoDeepStack) {
    const RunResult result = run_program_under_limit("pelliter_tl", "-s 64", "1500 -1500 0\n");
    EXPECT_TRUE(result.exited_ok()) << result.describe() << "\n" << result.err;
    EXPECT_EQ(result.out, "6000\n");
}

// An array that fits the count but not the memory: an orderly stop, not a crash, that
// names the array asked for. Under a limit of address space: the release build only.
TEST(CyclicArrayMemory, ArrayBeyondMemoryIsRefused) {
    if (built_with_address_sanitizer()) GTEST_SKIP() << "needs a run without the address sanitizer";
    struct Expected {
        std::string program, input, out, array;
    };
    for (const Expected& e :
         {Expected{"pelliter_ok", "2147483000 0 1\n", "4294966000\n", "an array of 4294966000 elements"},
          Expected{"pelliter_wa_overflow", "2147483000 0 1\n", "4294966000\n", "an array of 4294966000 elements"},
          Expected{"pelliter_wa_gr2", "1000000000 0 0\n", "", "an array of 2000000000 elements"}}) {
        const RunResult result = run_program_under_limit(e.program, "-v 100000", e.input);
        EXPECT_EQ(result.signal, 0) << e.program << ": " << result.describe();
        EXPECT_NE(result.status, 0) << e.program;
        EXPECT_NE(result.err.find("memory"), std::string::npos) << e.program << " said:\n" << result.err;
        EXPECT_NE(result.err.find(e.array), std::string::npos) << e.program << " said:\n" << result.err;
        EXPECT_EQ(result.out, e.out) << e.program;
    }
}

}  // namespace
