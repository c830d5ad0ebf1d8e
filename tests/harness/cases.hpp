// Case tables: a problem's examples as data, each expectation naming the programs it
// holds for, expanded into one GoogleTest case per (example, program).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Case {
    std::string name;                   // unique in its table: letters, digits, '_'
    std::vector<std::string> programs;  // deliverables that must print `output`
    std::string input;
    std::string output;                 // whole standard output, byte for byte
    std::vector<std::string> args = {};
    bool refused = false;               // expect exit status 1 and a message on stderr
    std::string message = {};           // when refused: text that stderr must contain
};

// A case whose programs must refuse `input`: no output, exit status 1, `message` on stderr.
Case refusal(std::string name, std::vector<std::string> programs, std::string input, std::string message);

// What one program does with one input: writes `output` (whole, byte for byte) and, when
// `refusal` is not empty, then refuses with a message that contains it.
struct Outcome {
    std::string output;
    std::string refusal = {};
};

// One input and its outcomes by column: a single outcome for every column, or one per column.
struct InputRow {
    std::string name;
    std::string input;
    std::vector<Outcome> outcomes;
};

// The cases of `rows` for the programs `columns`.
void add_column_rows(std::vector<Case>& table, const std::vector<std::string>& columns,
                     const std::vector<InputRow>& rows);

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
#define CASE_TABLE_TEST(Suite, table)                                                  \
    class Suite : public testing::TestWithParam<CaseRun> {};                           \
    TEST_P(Suite, PrintsExpected) { check_case(GetParam()); }                          \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(expand(table)), case_run_name)
