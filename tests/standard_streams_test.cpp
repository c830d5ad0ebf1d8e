// Every program at its standard streams. Lost output is a failure: run on an input it
// answers, with its standard output on the full device or closed, a program must end with
// a non-zero status and say so, whatever path ends its run. So is standard input that
// cannot be read, and so is memory running out on a valid test. Numbers written in any
// spelling that extraction takes change no answer.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "process.hpp"
#include "range_gap.hpp"
#include "rng.hpp"

namespace {

struct Answered {
    std::string input;
    std::vector<std::string> args = {};
};

// An input every program of the problem answers with at least one line.
const std::map<std::string, Answered>& answered_by_folder() {
    static const std::map<std::string, Answered> inputs = {
        {"range_gap", {"5 5\n2 4 1 5 3\n1 2\n1 5\n2 4\n3 5\n4 5\n"}},
        {"groups", {"3\n2 3 3\n3\n1 2 3\n"}},
        {"string_mapping", {"8\nbbacbaab\nbcaabcba\n"}},
        {"generator", {"", {"8", "1"}}},
        {"equal_mex", {"3\n1 2 3\n3 2 1\n"}},
        // pelliter_tl answers it, from inside its search.
        {"cyclic_array", {"2 -1 1\n"}},
        {"promotion", {"3 10 10 4\n"}},
    };
    return inputs;
}

std::string folder_of(const std::string& program) {
    for (const auto& [folder, answered] : answered_by_folder())
        for (const std::string& name : programs_in(folder))
            if (name == program) return folder;
    return "";
}

class LostOutput : public testing::TestWithParam<std::string> {};

TEST_P(LostOutput, IsReportedWithNonZeroStatus) {
    const std::string& program = GetParam();
    const std::string folder = folder_of(program);
    ASSERT_FALSE(folder.empty()) << program << " is in no folder with an answered input here";
    const Answered& answered = answered_by_folder().at(folder);

    const RunResult captured = run_program(program, answered.input, answered.args);
    ASSERT_TRUE(captured.exited_ok()) << program << ": " << captured.describe() << "\n" << captured.err;
    ASSERT_FALSE(captured.out.empty()) << program << " writes nothing on this input";

    for (const StdoutTo target : {StdoutTo::full_device, StdoutTo::closed}) {
        const char* shown = target == StdoutTo::full_device ? "/dev/full" : "closed";
        const RunResult result = run_program(program, answered.input, answered.args, 300, {}, target);
        EXPECT_EQ(result.signal, 0) << program << " with standard output " << shown << ": " << result.describe();
        EXPECT_NE(result.status, 0) << program << " exited 0 with standard output " << shown;
        EXPECT_NE(result.err.find(program + ": could not write standard output"), std::string::npos)
            << program << " with standard output " << shown << " said:\n"
            << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, LostOutput, testing::ValuesIn(program_names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Output lost long before the end: answers that fill many buffers, and a refusal after
// some answers were written.
TEST(LostOutput, LongOutputAndRefusalAfterAnswers) {
    struct Run {
        std::string program, input;
    };
    for (const Run& run : {Run{"pelliter_ok", "200000 0 1\n"}, Run{"morvane_main", "3\n2 3 3\n3\n1 2 x\n"}}) {
        const RunResult result = run_program(run.program, run.input, {}, 300, {}, StdoutTo::full_device);
        EXPECT_EQ(result.signal, 0) << run.program << ": " << result.describe();
        EXPECT_EQ(result.status, 1) << run.program << ": " << result.describe();
        EXPECT_NE(result.err.find(run.program + ": could not write standard output"), std::string::npos)
            << run.program << " said:\n"
            << result.err;
    }
}

// Standard input a directory, or open for writing only: each reading program says it could
// not read its first number, not that the input ended.
class UnreadableInput : public testing::TestWithParam<std::string> {};

TEST_P(UnreadableInput, IsReportedAsAReadError) {
    const std::string& program = GetParam();
    for (const std::string redirection : {"0</", "0>/dev/null"}) {
        const RunResult result =
            run_process("/bin/sh", {"-c", "exec \"$0\" " + redirection, program_path(program)}, "");
        EXPECT_EQ(result.signal, 0) << program << " with " << redirection << ": " << result.describe();
        EXPECT_EQ(result.status, 1) << program << " with " << redirection << ": " << result.describe();
        EXPECT_NE(result.err.find(program + ": standard input could not be read while reading "), std::string::npos)
            << program << " with " << redirection << " said:\n"
            << result.err;
        EXPECT_EQ(result.out, "") << program << " with " << redirection;
    }
}

std::vector<std::string> reading_programs() {
    std::vector<std::string> names;
    for (const ProgramInfo& info : manifest())
        if (info.role != "generator") names.push_back(info.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, UnreadableInput, testing::ValuesIn(reading_programs()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The answered input with every number spelled otherwise (a '+' or leading zeros, in
// turn) and every line ended by CR LF, the spaces widened to tab, vertical tab and form
// feed.
std::string respelled(const std::string& input) {
    std::string text;
    int numbers = 0;
    for (std::size_t i = 0; i < input.size();) {
        const bool negative = input[i] == '-';
        const std::size_t first_digit = i + (negative ? 1 : 0);
        std::size_t end = first_digit;
        while (end < input.size() && std::isdigit(static_cast<unsigned char>(input[end]))) ++end;
        const bool starts_token = i == 0 || std::isspace(static_cast<unsigned char>(input[i - 1]));
        if (starts_token && end > first_digit &&
            (end == input.size() || std::isspace(static_cast<unsigned char>(input[end])))) {
            const std::string digits = input.substr(first_digit, end - first_digit);
            text += negative ? "-00" + digits : (numbers % 2 == 0 ? "+" + digits : "000" + digits);
            ++numbers;
            i = end;
        } else if (input[i] == '\n') {
            text += "\r\n";
            ++i;
        } else if (input[i] == ' ') {
            text += "\t\v\f ";
            ++i;
        } else {
            text += input[i++];
        }
    }
    return text;
}

class RespelledNumbers : public testing::TestWithParam<std::string> {};

TEST_P(RespelledNumbers, GiveTheSameBytes) {
    const std::string& program = GetParam();
    const Answered& answered = answered_by_folder().at(folder_of(program));
    const std::string input = respelled(answered.input);
    ASSERT_NE(input, answered.input);
    const RunResult plain = run_program(program, answered.input);
    const RunResult other = run_program(program, input);
    ASSERT_TRUE(plain.exited_ok()) << program << ": " << plain.describe() << "\n" << plain.err;
    EXPECT_TRUE(other.exited_ok()) << program << " on '" << input << "': " << other.describe() << "\n" << other.err;
    EXPECT_EQ(other.out, plain.out) << program << " on '" << input << "'";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, RespelledNumbers, testing::ValuesIn(reading_programs()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A valid test inside the program's capacities, under a limit of address space at which
// the program starts (about 6 MB here) but that its tables exceed: an orderly refusal,
// not a signal. Each limit is about half of what the program needs for its test, so the
// allocation that fails is one of its own. The address sanitizer reserves far more than
// these limits, so this runs in the release build only.
TEST(OutOfMemory, IsARefusal) {
    if (built_with_address_sanitizer()) GTEST_SKIP() << "needs a run without the address sanitizer";
    std::string identity = "1000000 1\n";
    for (int v = 1; v <= 1000000; ++v) identity += std::to_string(v) + (v < 1000000 ? " " : "\n");
    identity += "1 1000000\n";
    Rng rng(20261216);
    const std::string random_test = random_range_gap_test(rng, 200000, 1000);
    struct Limited {
        std::string program, limit, input;
    };
    // korrin_mo's ordered sets take some 60 MB here; morvane_dp_nnklog's four million rows
    // 225 MB, past the 128 MB its check asks for at once; the sweeps 11 to 16 MB.
    for (const Limited& run :
         {Limited{"korrin_mo", "-v 30000", identity}, Limited{"morvane_dp_nnklog", "-v 200000", "1\n1\n1\n4000000\n"},
          Limited{"korrin_new_ok", "-v 8000", random_test}, Limited{"tavrek_new_ok", "-v 8000", random_test},
          Limited{"korrin_ok", "-v 8000", random_test}, Limited{"korrin_ok_speed", "-v 8000", random_test}}) {
        const RunResult result = run_program_under_limit(run.program, run.limit, run.input);
        EXPECT_EQ(result.signal, 0) << run.program << ": " << result.describe();
        EXPECT_EQ(result.status, 1) << run.program << ": " << result.describe();
        EXPECT_NE(result.err.find(run.program + ": not enough memory for this input"), std::string::npos)
            << run.program << " said:\n"
            << result.err;
        EXPECT_EQ(result.out, "") << run.program;
    }
}

}  // namespace
