// Lost output is a failure: every program, run on an input it answers, with its standard
// output on the full device or closed, must end with a non-zero status and say so on
// standard error, whatever path ends its run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "process.hpp"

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

}  // namespace
