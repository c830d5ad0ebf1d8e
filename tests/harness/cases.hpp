// Case tables: a problem's examples as data, each expectation naming the programs it
// holds for, expanded into one GoogleTest case per (example, program).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

struct Case {
    std::string name;                   // unique in its table: letters, digits, '_'
    std::vector<std::string> programs;  // deliverables that must print `output`
    std::string input;
    std::string output;  // whole standard output, byte for byte
    std::vector<std::string> args = {};
    bool refused = false;      // expect exit status 1 and a message on stderr
    std::string message = {};  // when refused: text that stderr must contain
};

// A case whose programs must refuse `input` (and `args`): no output, exit status 1,
// `message` on stderr.
Case refusal(std::string name, std::vector<std::string> programs, std::string input, std::string message,
             std::vector<std::string> args = {});

// What one program does with one input: writes `output` (whole, byte for byte) and, when
// `refusal` is not empty, then refuses with a message that contains it.
struct Outcome {
    std::string output;
    std::string refusal = {};
    bool runs = true;  // false for not_run
};

// The outcome of a column that a row leaves out, e.g. a program too slow for its input.
inline const Outcome not_run{.output = "", .refusal = "", .runs = false};

// One input and its outcomes by column: a single outcome for every column, or one per column.
struct InputRow {
    std::string name;
    std::string input;
    std::vector<Outcome> outcomes;
};

// The cases of `rows` for the programs `columns`.
void add_column_rows(std::vector<Case>& table, const std::vector<std::string>& columns,
                     const std::vector<InputRow>& rows);

// An outcome written short: the answers one a line, given separated by spaces, and
// "!message" at the end when the program then refuses with that message. answers("3 1 0")
// writes "3\n1\n0\n"; answers("2 !k must lie in 0..n") writes "2\n", then refuses.
Outcome answers(const std::string& shown);
// One such outcome per column (or one for every column): answers({"1 0", "0 0"}).
std::vector<Outcome> answers(std::initializer_list<std::string> shown);

struct CaseRun {
    const Case* example;
    std::string program;
};

std::vector<CaseRun> expand(const std::vector<Case>& table);
std::string case_run_name(const testing::TestParamInfo<CaseRun>& info);
void PrintTo(const CaseRun& run, std::ostream* os);

// Runs one program on one example and checks status, standard error and output.
void check_case(const CaseRun& run);

// Compares two outputs; on a difference, says where the first one lies.
testing::AssertionResult same_output(const std::string& expected, const std::string& actual);

// Declares a parameterised suite over `table` (an expression giving a
// const std::vector<Case>&, evaluated once).
#define CASE_TABLE_TEST(Suite, table)                         \
    class Suite : public testing::TestWithParam<CaseRun> {};  \
    TEST_P(Suite, PrintsExpected) { check_case(GetParam()); } \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(expand(table)), case_run_name)
