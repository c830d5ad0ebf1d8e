/*
 * Builds case tables, expands them into GoogleTest parameters and checks each run. refusal and
 * add_column_rows fill a table of Case values; answers parses the short written form of an
 * outcome. expand pairs each Case with each of its programs, and case_run_name and PrintTo label
 * those pairs. check_case runs one pair, judges status, stderr and output, and records the program
 * as shown only when the test has no failure.
 */
#include "cases.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "evidence.hpp"
#include "process.hpp"

Case refusal(std::string name, std::vector<std::string> programs, std::string input, std::string message,
             std::vector<std::string> args) {
    return {.name = std::move(name),
            .programs = std::move(programs),
            .input = std::move(input),
            .output = "",
            .args = std::move(args),
            .refused = true,
            .message = std::move(message)};
}

void add_column_rows(std::vector<Case>& table, const std::vector<std::string>& columns,
                     const std::vector<InputRow>& rows) {
    for (const InputRow& row : rows) {
        // A single outcome is shared by every column; otherwise there must be exactly one per
        // column, in column order.
        if (row.outcomes.size() != 1 && row.outcomes.size() != columns.size()) {
            std::string names;
            for (const std::string& column : columns) names += (names.empty() ? "" : ", ") + column;
            throw std::invalid_argument("row " + row.name + ": " + std::to_string(row.outcomes.size()) +
                                        " outcomes for the " + std::to_string(columns.size()) + " columns " + names +
                                        " (a program new to the folder needs its column)");
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Outcome& outcome = row.outcomes.size() == 1 ? row.outcomes[0] : row.outcomes[i];
            // not_run columns add no case. A non-empty refusal marks the case refused but keeps
            // the output written before it.
            if (!outcome.runs) continue;
            table.push_back({.name = row.name,
                             .programs = {columns[i]},
                             .input = row.input,
                             .output = outcome.output,
                             .refused = !outcome.refusal.empty(),
                             .message = outcome.refusal});
        }
    }
}

// Everything before the first '!' is split on whitespace, one answer per line. Everything after
// the '!' is the refusal text as written, spaces included.
Outcome answers(const std::string& shown) {
    const std::size_t bang = shown.find('!');
    std::istringstream words(shown.substr(0, bang));
    Outcome outcome;
    for (std::string answer; words >> answer;) outcome.output += answer + "\n";
    if (bang != std::string::npos) outcome.refusal = shown.substr(bang + 1);
    return outcome;
}

std::vector<Outcome> answers(std::initializer_list<std::string> shown) {
    std::vector<Outcome> outcomes;
    for (const std::string& one : shown) outcomes.push_back(answers(one));
    return outcomes;
}

namespace {

// Shows up to 120 bytes, starting 60 bytes before `at`. For at = 100 it shows bytes 40 to 159,
// with "..." in front, and "..." after when the text runs past 160. Line-ending bytes are escaped
// so that differences in them stay visible.
std::string excerpt(const std::string& text, std::size_t at) {
    const std::size_t from = at < 60 ? 0 : at - 60;
    std::string piece = text.substr(from, 120);
    std::string shown;
    for (char c : piece) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == ' ')
            shown += "\xC2\xB7";  // middle dot shows spaces
        else
            shown += c;
    }
    return (from > 0 ? "..." : "") + shown + (from + 120 < text.size() ? "..." : "");
}

}  // namespace

std::vector<CaseRun> expand(const std::vector<Case>& table) {
    std::vector<CaseRun> runs;
    for (const Case& example : table)
        for (const std::string& program : example.programs) runs.push_back({&example, program});
    return runs;
}

std::string case_run_name(const testing::TestParamInfo<CaseRun>& info) {
    std::string name = info.param.example->name + "__" + info.param.program;
    // GoogleTest parameter names may hold only letters, digits and underscores.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void PrintTo(const CaseRun& run, std::ostream* os) { *os << run.example->name << " on " << run.program; }

testing::AssertionResult same_output(const std::string& expected, const std::string& actual) {
    if (expected == actual) return testing::AssertionSuccess();
    const auto diff = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto at = static_cast<std::size_t>(diff.first - expected.begin());
    const auto line = std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    return testing::AssertionFailure() << "outputs differ at byte " << at << " (line " << line << "); expected "
                                       << expected.size() << " bytes, got " << actual.size()
                                       << "\n  expected: " << excerpt(expected, at)
                                       << "\n  actual:   " << excerpt(actual, at);
}

void check_case(const CaseRun& run) {
    const Case& example = *run.example;
    const RunResult result = run_program(run.program, example.input, example.args);
    EXPECT_FALSE(result.timed_out) << run.program << " did not end";
    EXPECT_EQ(result.signal, 0) << run.program << " was killed: " << result.describe() << "\nstderr:\n" << result.err;
    if (example.refused) {
        EXPECT_EQ(result.status, 1) << run.program << " should refuse this input with status 1: " << result.describe();
        EXPECT_NE(result.err.find(example.message), std::string::npos)
            << run.program << " should say \"" << example.message << "\" on stderr; it said:\n"
            << result.err;
        // With an empty message the find above always succeeds, so this line is what still demands
        // some text on stderr.
        EXPECT_FALSE(result.err.empty()) << run.program << " refused without a message";
    } else {
        EXPECT_EQ(result.status, 0) << run.program << ": " << result.describe() << "\nstderr:\n" << result.err;
        EXPECT_EQ(result.err, "") << run.program << " wrote to stderr";
    }
    // Output is compared for refusals too, so a refusing program must print exactly the output
    // expected before its message.
    EXPECT_TRUE(same_output(example.output, result.out)) << "program " << run.program;
    // HasFailure covers every expectation above, so only a fully passing run is recorded.
    if (!testing::Test::HasFailure()) record_shown(run.program, Shown::in_case_table);
}
