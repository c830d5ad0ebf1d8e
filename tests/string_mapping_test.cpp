// String mapping: the examples of the three solutions as a case table, random YES and
// NO tests against an independent answer, and generated tests piped into each solution.
#include "string_mapping.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include "brute_force.hpp"
#include "cases.hpp"
#include "process.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

std::vector<std::string> all_programs() { return programs_in("string_mapping"); }
// These two list the pairs by ascending letter code, pairscan by first differing position.
const std::vector<std::string> by_letter = {"main", "sabrel_ok"};
const std::vector<std::string> by_first_difference = {"pairscan"};

const std::vector<Case>& string_mapping_cases() {
    static const std::vector<Case> table = {
        {.name = "swap", .programs = by_letter, .input = "2 ba ab", .output = "YES\n2\na b\nb a\n"},
        {.name = "swap", .programs = by_first_difference, .input = "2 ba ab", .output = "YES\n2\nb a\na b\n"},
        {.name = "two_targets", .programs = all_programs(), .input = "3 aab bcb", .output = "NO\n"},
        {.name = "no_differing_position", .programs = all_programs(), .input = "3 abc abc", .output = "YES\n0\n"},
        {.name = "chain", .programs = all_programs(), .input = "2 ab bc", .output = "YES\n2\na b\nb c\n"},
        {.name = "two_onto_one", .programs = all_programs(), .input = "2 ab cc", .output = "YES\n2\na c\nb c\n"},
        {.name = "three_letters", .programs = by_letter, .input = "3 cba aab", .output = "YES\n3\na b\nb a\nc a\n"},
        {.name = "three_letters",
         .programs = by_first_difference,
         .input = "3 cba aab",
         .output = "YES\n3\nc a\nb a\na b\n"},
        {.name = "cycle_in_letter_order",
         .programs = all_programs(),
         .input = "4 abca bcab",
         .output = "YES\n3\na b\nb c\nc a\n"},
        {.name = "repeat_and_agree",
         .programs = by_letter,
         .input = "5 cacbc bbcab",
         .output = "YES\n3\na b\nb a\nc b\n"},
        {.name = "repeat_and_agree",
         .programs = by_first_difference,
         .input = "5 cacbc bbcab",
         .output = "YES\n3\nc b\na b\nb a\n"},
        {.name = "first_occurrence_agrees",
         .programs = by_letter,
         .input = "3 aba acb",
         .output = "YES\n2\na b\nb c\n"},
        {.name = "first_occurrence_agrees",
         .programs = by_first_difference,
         .input = "3 aba acb",
         .output = "YES\n2\nb c\na b\n"},
        {.name = "one_letter_many_times",
         .programs = all_programs(),
         .input = "6 aaaaaa bbabbb",
         .output = "YES\n1\na b\n"},
        {.name = "only_zero", .programs = all_programs(), .input = "0", .output = "YES\n0\n"},
        {.name = "any_white_space",
         .programs = all_programs(),
         .input = "\t3\r\n aab\n\n\tbcb  and more tokens",
         .output = "NO\n"},
        // Letter codes, not alphabetical order: '0' < 'Z' < 'a', with control codes too.
        {.name = "codes_0_to_127",
         .programs = by_letter,
         .input = std::string("5 Za0\x01") + '\0' + " aZ1\x7f\x02",
         .output = std::string("YES\n5\n") + '\0' + " \x02\n\x01 \x7f\n0 1\nZ a\na Z\n"},
        {.name = "codes_0_to_127",
         .programs = by_first_difference,
         .input = std::string("5 Za0\x01") + '\0' + " aZ1\x7f\x02",
         .output = std::string("YES\n5\nZ a\na Z\n0 1\n\x01 \x7f\n") + '\0' + " \x02\n"},

        // Outside the contract. n shorter than the words: only sabrel_ok ignores n.
        {.name = "n_shorter_than_words", .programs = {"main", "pairscan"}, .input = "1 ab ac", .output = "YES\n0\n"},
        {.name = "n_shorter_than_words", .programs = {"sabrel_ok"}, .input = "1 ab ac", .output = "YES\n1\nb c\n"},
        {.name = "negative_n", .programs = {"main", "pairscan"}, .input = "-3 ab cd", .output = "YES\n0\n"},
        {.name = "negative_n", .programs = {"sabrel_ok"}, .input = "-3 ab cd", .output = "YES\n2\na c\nb d\n"},
        // Words shorter than what a program compares are refused before any output,
        // even where the letters present already conflict.
        refusal("s_shorter_than_n", {"main", "pairscan"}, "4 aab bcbb", "at least n letters"),
        {.name = "s_shorter_than_n", .programs = {"sabrel_ok"}, .input = "4 aab bcbb", .output = "NO\n"},
        refusal("t_shorter_than_s", all_programs(), "3 abc ab", "at least"),
        {.name = "t_shorter_than_s_but_not_n",
         .programs = {"main", "pairscan"},
         .input = "2 abc ab",
         .output = "YES\n0\n"},
        // A test of n >= 1 letters must have both words; with n <= 0 they may be left out.
        refusal("words_missing", all_programs(), "2", "input ends before s"),
        {.name = "zero_and_white_space", .programs = all_programs(), .input = "0 \n", .output = "YES\n0\n"},
        {.name = "zero_and_s_only", .programs = {"main", "pairscan"}, .input = "0 ab\n", .output = "YES\n0\n"},
        refusal("zero_and_s_only", {"sabrel_ok"}, "0 ab\n", "t must have at least as many letters as s"),
        // sabrel_ok's table has slots for codes 0 to 127 only; a higher code is harmless
        // where s and t agree.
        {.name = "high_code_where_words_agree",
         .programs = all_programs(),
         .input = "2 \200a \200b",
         .output = "YES\n1\na b\n"},
        refusal("high_code_where_words_differ", {"sabrel_ok"}, "2 \200a bb", "codes 0 to 127"),
    };
    return table;
}

CASE_TABLE_TEST(StringMappingCases, string_mapping_cases());

// Tests that cannot be read, on every program. Each program reads the whole test before
// it answers, so a refusal comes with nothing written.
const std::vector<Case>& unreadable_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        const Outcome beyond_32_bits{"", "n: the number does not fit in 32 bits"};
        add_column_rows(
            t, programs_in("string_mapping"),
            {
                {"empty", "", {{"", "input ends before n"}}},
                {"only_white_space", " \n\t\n", {{"", "input ends before n"}}},
                {"cut_in_n", "-", {{"", "input ends before n"}}},
                {"cut_after_n", "3\n", {{"", "input ends before s"}}},
                {"cut_after_s", "3\naab\n", {{"", "input ends before t"}}},
                {"text_for_n", "x\naab\nbcb\n", {{"", "n: expected a number, got 'x'"}}},
                // A number is the whole token: what follows its digits is not read as s.
                {"letters_glued_to_n", "2ab\nab\nac\n", {{"", "n: expected a number, got '2ab'"}}},
                {"exponent_for_n", "1e3\nbacba\nyxcyx\n", {{"", "n: expected a number, got '1e3'"}}},
                {"sign_glued", "5-3\nbacba\nyxcyx\n", {{"", "n: expected a number, got '5-3'"}}},
                {"decimal_point", "5.5\nbacba\nyxcyx\n", {{"", "n: expected a number, got '5.5'"}}},
                {"hexadecimal_n", "0x10\nbacba\nyxcyx\n", {{"", "n: expected a number, got '0x10'"}}},
                {"beyond_64_bits", "9223372036854775808 ab ac\n", {{"", "n: the number does not fit in"}}},
                {"below_64_bits", "-9223372036854775809 ab ac\n", {{"", "n: the number does not fit in"}}},
                // Columns in declaration order: main, sabrel_ok, pairscan. sabrel_ok
                // reads n in 64 bits and compares the words' own letters.
                {"beyond_32_bits", "2147483648 ab ac\n", {beyond_32_bits, {"YES\n1\nb c\n"}, beyond_32_bits}},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(StringMappingUnreadable, unreadable_cases());

std::string all_letters() {
    std::string letters;
    for (int code = 0; code < 128; ++code)
        if (!std::isspace(code)) letters += static_cast<char>(code);
    return letters;
}

std::vector<std::string> random_inputs() {
    Rng rng(20260611);
    std::vector<std::string> inputs;
    for (const std::string& alphabet : {std::string("ab"), std::string("abc"), std::string("abcdef"), all_letters()})
        for (int i = 0; i < 15; ++i) {
            // Free draws need some length before a conflict is likely.
            const bool consistent = i % 2 == 0;
            inputs.push_back(
                random_string_mapping_test(rng, rng.between_int(consistent ? 1 : 8, 30), alphabet, consistent));
        }
    for (int n : {300, 1000})
        for (bool consistent : {true, false})
            inputs.push_back(random_string_mapping_test(rng, n, "abcdefgh", consistent));
    return inputs;
}

TEST(StringMappingStress, SolutionsMatchAnIndependentAnswer) {
    const std::vector<std::string> inputs = random_inputs();
    int yes = 0, no = 0;
    for (const std::string& input : inputs) (string_mapping_answer(input, PairOrder::by_letter) == "NO\n" ? no : yes)++;
    // Both answers must be well represented, or the comparison proves little.
    ASSERT_GE(yes, 15);
    ASSERT_GE(no, 15);
    EXPECT_TRUE(all_agree("string_mapping_by_letter", inputs, by_letter,
                          [](const std::string& input) { return string_mapping_answer(input, PairOrder::by_letter); }));
    EXPECT_TRUE(all_agree(
        "string_mapping_by_first_difference", inputs, by_first_difference,
        [](const std::string& input) { return string_mapping_answer(input, PairOrder::by_first_difference); }));
}

// The road of one test: the generator's output, through a pipe, into each solution.
TEST(StringMappingRoad, GeneratorPipedIntoEachSolutionGivesNo) {
    for (const std::string& program : all_programs()) {
        const RunResult result = run_process(
            "/bin/bash",
            {"-o", "pipefail", "-c", "\"$0\" 8 1 | \"$1\"", program_path("pairgen"), program_path(program)}, "");
        EXPECT_TRUE(result.exited_ok()) << program << ": " << result.describe() << "\n" << result.err;
        EXPECT_EQ(result.err, "") << program;
        EXPECT_EQ(result.out, "NO\n") << program;
    }
}

TEST(StringMappingRoad, EveryGeneratedTestIsAnsweredNo) {
    std::vector<std::vector<std::string>> command_lines;
    // Every short length, where the draw loop runs longest, then lengths up to 200.
    for (int n = 2; n <= 200; n += n < 20 ? 1 : 10)
        command_lines.push_back({std::to_string(n), std::to_string(n % 5 + 1)});
    for (int n : {2, 8, 200})
        for (const char* second : {"6", "42", "road", "-1"}) command_lines.push_back({std::to_string(n), second});
    std::vector<std::string> tests;
    for (const auto& args : command_lines) {
        const RunResult result = run_program("pairgen", "", args, 300, no_leak_check_env());
        ASSERT_TRUE(result.exited_ok()) << "pairgen " << args[0] << " " << args[1] << ": " << result.describe();
        tests.push_back(result.out);
    }
    EXPECT_TRUE(
        all_agree("pairgen_road", tests, all_programs(), [](const std::string&) { return std::string("NO\n"); }));
}

}  // namespace
