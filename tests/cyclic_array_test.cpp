// Cyclic ±1 array: every program's answers as case tables (outputs written with ↵ for a
// newline and ␣ for a trailing space), the refusals, the tests they cannot read, and an
// independent checker of the contract run on the reference and on the programs where
// their arrays qualify.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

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

// A row of a table with one output column per program; programs that print the same
// bytes share one case.
struct Row {
    std::string name;
    std::string input;
    std::vector<std::string> outputs;  // shown as above, one per column
};

void add_rows(std::vector<Case>& table, const std::vector<std::string>& columns, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::map<std::string, std::vector<std::string>> programs_by_output;
        std::vector<std::string> order;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string out = bytes(row.outputs.at(i));
            if (!programs_by_output.contains(out)) order.push_back(out);
            programs_by_output[out].push_back(columns[i]);
        }
        for (std::size_t k = 0; k < order.size(); ++k)
            table.push_back({.name = row.name + "_" + std::to_string(k),
                             .programs = programs_by_output[order[k]],
                             .input = row.input,
                             .output = order[k]});
    }
}

const std::vector<std::string> five = {"pelliter_ok", "pelliter_wa_overflow", "korrin_overflow", "korrin_bug_overflow",
                                       "pelliter_wa_gr2"};
const std::vector<std::string> wide = {"pelliter_ok", "pelliter_wa_overflow"};
const std::vector<std::string> korrin = {"korrin_overflow", "korrin_bug_overflow"};

const std::vector<Case>& constructor_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> cases;
        add_rows(cases, five,
                 {
                     {"t1", "3 1 1", {"4↵1 2 3 2↵", "4↵1 2 3 2↵", "4↵1 2 3 2␣↵", "4↵1 2 3 2␣↵", "8↵1 0 1 0 1 0 -1 0↵"}},
                     {"t0", "3 1 0", {"4↵", "4↵", "4↵", "4↵", "8↵"}},
                     {"t2", "3 1 2", {"4↵1 2 3 2↵", "4↵1 2 3 2↵", "4↵", "4↵", "8↵"}},
                     {"t_minus_1", "3 1 -1", {"4↵1 2 3 2↵", "4↵1 2 3 2↵", "4↵", "4↵", "8↵"}},
                     {"equal_t1", "5 5 1", {"1↵5↵", "1↵5↵", "1↵5↵", "0↵5␣↵", "1↵5↵"}},
                     {"equal_t0", "5 5 0", {"1↵", "1↵", "1↵", "0↵", "1↵"}},
                     {"equal_t2", "5 5 2", {"1↵5↵", "1↵5↵", "1↵", "0↵", "1↵"}},
                     {"zero_zero", "0 0 1", {"1↵0↵", "1↵0↵", "1↵0↵", "0↵0␣↵", "1↵0↵"}},
                     {"a_is_b_plus_1", "2 1 1", {"2↵1 2↵", "2↵1 2↵", "2↵1 2␣↵", "2↵1 2␣↵", "6↵1 0 1 0 -1 0↵"}},
                     {"b_zero", "2 0 1", {"4↵0 1 2 1↵", "4↵0 1 2 1↵", "4↵0 1 2 1␣↵", "4↵0 1 2 1␣↵", "4↵1 0 1 0↵"}},
                     {"a_zero", "0 -1 1", {"2↵-1 0↵", "2↵-1 0↵", "2↵-1 0␣↵", "2↵-1 0␣↵", "2↵-1 0↵"}},
                     {"across_zero",
                      "2 -1 1",
                      {"6↵-1 0 1 2 1 0↵", "6↵-1 0 1 2 1 0↵", "6↵-1 0 1 2 1 0␣↵", "6↵-1 0 1 2 1 0␣↵",
                       "6↵1 0 1 0 -1 0↵"}},
                     {"across_zero_2",
                      "1 -2 1",
                      {"6↵-2 -1 0 1 0 -1↵", "6↵-2 -1 0 1 0 -1↵", "6↵-2 -1 0 1 0 -1␣↵", "6↵-2 -1 0 1 0 -1␣↵",
                       "6↵1 0 -1 0 -1 0↵"}},
                     {"negative", "-1 -2 1", {"2↵-2 -1↵", "2↵-2 -1↵", "2↵-2 -1␣↵", "2↵-2 -1␣↵", "4↵-1 0 -1 0↵"}},
                     {"negative_2",
                      "-1 -3 1",
                      {"4↵-3 -2 -1 -2↵", "4↵-3 -2 -1 -2↵", "4↵-3 -2 -1 -2␣↵", "4↵-3 -2 -1 -2␣↵",
                       "6↵-1 0 -1 0 -1 0↵"}},
                     // korrin_bug_overflow's descending run stays empty: a - 1 would wrap to 2147483647.
                     {"int_min_equal",
                      "-2147483648 -2147483648 1",
                      {"1↵-2147483648↵", "1↵-2147483648↵", "1↵-2147483648↵", "0↵-2147483648␣↵", "1↵-2147483648↵"}},
                 });
        add_rows(cases, wide,
                 {
                     {"beyond_32_bit",
                      "2147483648 2147483646 1",
                      {"4↵2147483646 2147483647 2147483648 2147483647↵",
                       "4↵2147483646 2147483647 -2147483648 2147483647↵"}},
                     {"beyond_32_bit_equal", "4294967301 4294967301 1", {"1↵4294967301↵", "1↵5↵"}},
                     {"huge_length", "1000000000000000000 -999999999999999999 0",
                      {"3999999999999999998↵", "3999999999999999998↵"}},
                     {"length_beyond_32_bit", "1500000000 -1500000000 0", {"6000000000↵", "6000000000↵"}},
                 });
        add_rows(cases, korrin,
                 {
                     {"wrapped_length", "1500000000 -1500000000 0", {"1705032704↵", "1705032704↵"}},
                     // The ascending run ends at a = 2147483647 instead of counting past it.
                     {"int_max", "2147483647 2147483646 1", {"2↵2147483646 2147483647␣↵", "2↵2147483646 2147483647␣↵"}},
                     {"int_max_equal", "2147483647 2147483647 1", {"1↵2147483647↵", "0↵2147483647␣↵"}},
                 });
        cases.push_back({.name = "beyond_32_bit_equal", .programs = {"pelliter_wa_gr2"},
                         .input = "4294967301 4294967301 1", .output = "1\n4294967301\n"});
        cases.push_back({.name = "int_max", .programs = wide, .input = "2147483647 2147483646 1",
                         .output = "2\n2147483646 2147483647\n"});
        cases.push_back({.name = "any_white_space", .programs = five, .input = "\t2\n\n-1  \r\n 0", .output = "6\n"});
        // Outside the contract the length wraps as 64-bit arithmetic; a < b gives a negative one.
        cases.push_back({.name = "a_below_b_length_only", .programs = wide, .input = "0 1 0", .output = "-2\n"});
        cases.push_back({.name = "doubled_difference_wraps", .programs = wide,
                         .input = "9223372036854775807 -9223372036854775808 0", .output = "-2\n"});
        return cases;
    }();
    return table;
}

CASE_TABLE_TEST(CyclicArrayCases, constructor_cases());

// Arrays that cannot be held, numbers that do not fit, and the search's refusals.
const std::vector<Case>& refusal_cases() {
    static const std::vector<Case> table = {
        // 2^32 elements: the length line stands, the array is refused.
        {.name = "array_of_2_pow_32", .programs = wide, .input = "2147483648 0 1", .output = "4294967296\n",
         .refused = true, .message = "2^32"},
        {.name = "huge_array", .programs = wide, .input = "1000000000000000000 -999999999999999999 -1",
         .output = "3999999999999999998\n", .refused = true, .message = "2^32"},
        {.name = "array_for_a_below_b", .programs = wide, .input = "0 1 1", .output = "-2\n", .refused = true,
         .message = "a < b"},
        // pelliter_wa_gr2 builds before it writes: nothing reaches standard output.
        {.name = "pairs_beyond_2_pow_32", .programs = {"pelliter_wa_gr2"}, .input = "1500000000 -1500000000 0",
         .output = "", .refused = true, .message = "2^32"},
        {.name = "pairs_of_large_a_and_b", .programs = {"pelliter_wa_gr2"}, .input = "2147483648 2147483646 1",
         .output = "", .refused = true, .message = "2^32"},
        {.name = "pairs_of_huge_b", .programs = {"pelliter_wa_gr2"},
         .input = "1000000000000000000 -9223372036854775808 0", .output = "", .refused = true, .message = "2^32"},
        // Exactly 2^31 pairs.
        {.name = "pairs_at_the_limit", .programs = {"pelliter_wa_gr2"}, .input = "1073741824 -1073741824 0",
         .output = "", .refused = true, .message = "2^32"},
        {.name = "a_beyond_32_bit", .programs = korrin, .input = "2147483648 2147483646 1", .output = "",
         .refused = true, .message = "a: the number does not fit in 32 bits"},
        {.name = "b_beyond_32_bit", .programs = korrin, .input = "0 -2147483649 0", .output = "", .refused = true,
         .message = "b: the number does not fit in 32 bits"},
        {.name = "a_below_b", .programs = {"pelliter_tl"}, .input = "1 2 1", .output = "", .refused = true,
         .message = "a >= b"},
        {.name = "a_below_b_negative", .programs = {"pelliter_tl"}, .input = "-5 -3 0", .output = "",
         .refused = true, .message = "a >= b"},
    };
    return table;
}

CASE_TABLE_TEST(CyclicArrayRefusals, refusal_cases());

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
        std::vector<Case> cases = {
            {.name = "a_zero", .programs = {"pelliter_tl"}, .input = "0 -1 1", .output = bytes("2↵0 -1↵")},
            {.name = "a_zero_longer", .programs = {"pelliter_tl"}, .input = "0 -3 1",
             .output = bytes("6↵0 -1 -2 -3 -2 -1↵")},
            {.name = "across_zero", .programs = {"pelliter_tl"}, .input = "2 -1 1", .output = bytes("6↵0 -1 0 1 0 1↵")},
            {.name = "across_zero_2", .programs = {"pelliter_tl"}, .input = "1 -2 1",
             .output = bytes("6↵0 -1 -2 -1 0 1↵")},
            {.name = "pairs", .programs = {"pelliter_tl"}, .input = "5 -3 1",
             .output = bytes("16↵0 -1 -2 -3 -2 -1 0 1 0 1 0 1 0 1 0 1↵")},
            {.name = "pairs_t0", .programs = {"pelliter_tl"}, .input = "5 -3 0", .output = bytes("16↵")},
            {.name = "zero_zero", .programs = {"pelliter_tl"}, .input = "0 0 1", .output = bytes("2↵0 -1↵")},
            {.name = "zero_zero_t0", .programs = {"pelliter_tl"}, .input = "0 0 0", .output = bytes("2↵")},
            {.name = "negative_t", .programs = {"pelliter_tl"}, .input = "2 -1 -1", .output = bytes("6↵0 -1 0 1 0 1↵")},
        };
        // Inputs the search never answers: it gives up at its bound, promptly.
        for (const char* input : {"3 1 1", "2 2 1", "1 0 0", "-1 -2 1", "-1 -1 1", "-2 -5 1"}) {
            std::string name = std::string("unanswered_") + input;
            for (char& c : name)
                if (c == ' ') c = '_';
                else if (c == '-') c = 'm';
            cases.push_back({.name = name, .programs = {"pelliter_tl"}, .input = input, .output = "", .refused = true,
                             .message = "no answer"});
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

// Runs `program` on each input and checks its output with the contract checker; stops at
// the first failure.
void expect_valid_answers(const std::string& program, const std::vector<Input>& inputs, bool array_for_t1_only) {
    for (const Input& input : inputs) {
        const RunResult result = run_program(program, input.text(), {}, 300, no_leak_check_env());
        ASSERT_TRUE(result.exited_ok()) << program << " on " << input.text() << result.describe() << "\n" << result.err;
        ASSERT_EQ(result.err, "") << program << " on " << input.text();
        const bool with_array = array_for_t1_only ? input.t == 1 : input.t != 0;
        ASSERT_TRUE(valid_answer(input.a, input.b, result.out, with_array)) << program << " on " << input.text()
                                                                            << "output:\n" << result.out;
    }
}

TEST(CyclicArrayChecker, ReferenceAnswersAreValid) {
    const auto inputs = random_inputs(61011, 60, -60, 60, {1, 1, 0, 2, -1}, [](long long, long long) { return true; });
    expect_valid_answers("pelliter_ok", inputs, false);
}

TEST(CyclicArrayChecker, PairArraysAreValidWhenAIsNonNegativeAndBNonPositive) {
    const auto inputs =
        random_inputs(61012, 40, -60, 60, {1, 1, 0}, [](long long a, long long b) { return a >= 0 && b <= 0; });
    expect_valid_answers("pelliter_wa_gr2", inputs, true);
}

TEST(CyclicArrayChecker, SearchAnswersAreValidWhenAIsNonNegativeAndBNegative) {
    const auto inputs =
        random_inputs(61021, 40, -60, 60, {1, 1, -1, 0}, [](long long a, long long b) { return a >= 0 && b < 0; });
    expect_valid_answers("pelliter_tl", inputs, false);
}

// The checker itself rejects the ways an answer can go wrong.
TEST(CyclicArrayChecker, RejectsBrokenAnswers) {
    EXPECT_TRUE(valid_answer(2, -1, "6\n-1 0 1 2 1 0\n", true));
    EXPECT_TRUE(valid_answer(5, 5, "1\n5\n", true));
    EXPECT_FALSE(valid_answer(2, -1, "6\n-1 0 1 2 1 0 \n", true));    // trailing space
    EXPECT_FALSE(valid_answer(2, -1, "6\n-1 0 1 2 1 0", true));       // no newline
    EXPECT_FALSE(valid_answer(2, -1, "8\n1 0 1 0 1 0 -1 0\n", true)); // wrong length
    EXPECT_FALSE(valid_answer(2, -1, "6\n-1 0 1 2 3 0\n", true));     // a step of 3
    EXPECT_FALSE(valid_answer(3, 1, "4\n1 2 1 2\n", true));           // maxima sum to 4
    EXPECT_FALSE(valid_answer(0, 0, "2\n0 -1\n", true));              // the contract says 1
    EXPECT_FALSE(valid_answer(5, 5, "1\n4\n", true));
    EXPECT_FALSE(valid_answer(3, 1, "4\n1 2 3 2\n", false));          // array not asked for
}

// Where a variant's output is the reference's by its definition, on small values.
TEST(CyclicArrayStress, VariantsFollowTheReferenceOnSmallValues) {
    const auto inputs = random_inputs(61013, 30, -40, 40, {1, 1, 0, 2, -1}, [](long long, long long) { return true; });
    std::map<std::string, std::string> reference;
    const Oracle reference_output = [&reference](const std::string& input) {
        auto [it, added] = reference.try_emplace(input);
        if (added) it->second = program_oracle("pelliter_ok")(input);
        return it->second;
    };
    std::vector<std::string> texts;
    for (const Input& input : inputs) texts.push_back(input.text());
    EXPECT_TRUE(all_agree("cyclic_wa_overflow", texts, {"pelliter_wa_overflow"}, reference_output));

    // The korrin programs: the array for t = 1 only, with a space before its newline.
    const auto korrin_form = [&](const std::string& text, bool equal_case) {
        std::istringstream in(text);
        long long a = 0, b = 0;
        int t = 0;
        in >> a >> b >> t;
        if (a == b && !equal_case) return std::string("0\n") + (t == 1 ? std::to_string(a) + " \n" : "");
        std::string out = reference_output(text);
        const std::size_t first_end = out.find('\n') + 1;
        if (t != 1) return out.substr(0, first_end);
        if (a != b) out.insert(out.size() - 1, " ");
        return out;
    };
    EXPECT_TRUE(all_agree("cyclic_korrin", texts, {"korrin_overflow"},
                          [&](const std::string& text) { return korrin_form(text, true); }));
    EXPECT_TRUE(all_agree("cyclic_korrin_bug", texts, {"korrin_bug_overflow"},
                          [&](const std::string& text) { return korrin_form(text, false); }));
}

// The search nests as deep as its array is long; with a small stack it must still answer.
TEST(CyclicArraySearch, DeepAnswerNeedsNoDeepStack) {
    const RunResult result = run_process("/bin/sh", {"-c", "ulimit -s 64 && exec \"$0\"", program_path("pelliter_tl")},
                                         "1500 -1500 0\n");
    EXPECT_TRUE(result.exited_ok()) << result.describe() << "\n" << result.err;
    EXPECT_EQ(result.out, "6000\n");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

// An array that fits the count but not the memory: an orderly stop, not a crash, that
// names the array asked for. The address sanitizer reserves far more address space than
// the limit allows, so these run in the release build only.
TEST(CyclicArrayMemory, ArrayBeyondMemoryIsRefused) {
    if (address_sanitizer) GTEST_SKIP() << "needs a run without the address sanitizer";
    struct Expected {
        std::string program, input, out, array;
    };
    for (const Expected& e :
         {Expected{"pelliter_ok", "2147483000 0 1\n", "4294966000\n", "an array of 4294966000 elements"},
          Expected{"pelliter_wa_overflow", "2147483000 0 1\n", "4294966000\n", "an array of 4294966000 elements"},
          Expected{"pelliter_wa_gr2", "1000000000 0 0\n", "", "an array of 2000000000 elements"}}) {
        const RunResult result = run_process(
            "/bin/sh", {"-c", "ulimit -v 100000 && exec \"$0\"", program_path(e.program)}, e.input);
        EXPECT_EQ(result.signal, 0) << e.program << ": " << result.describe();
        EXPECT_NE(result.status, 0) << e.program;
        EXPECT_NE(result.err.find("memory"), std::string::npos) << e.program << " said:\n" << result.err;
        EXPECT_NE(result.err.find(e.array), std::string::npos) << e.program << " said:\n" << result.err;
        EXPECT_EQ(result.out, e.out) << e.program;
    }
}

}  // namespace
