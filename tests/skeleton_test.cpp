// The two entry shapes: every line reaches the output without an explicit flush, and
// both shapes give the same bytes and status for the same solve().
#include <gtest/gtest.h>

#include "cases.hpp"
#include "process.hpp"

namespace {

const std::string fast_probe = std::string(TEST_BINARY_DIR) + "/skeleton_probe_fast";
const std::string untied_probe = std::string(TEST_BINARY_DIR) + "/skeleton_probe_untied";

std::string numbered_lines(long long k) {
    std::string text;
    for (long long i = 1; i <= k; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(Skeleton, ManyUnflushedLinesAllArriveInOrder) {
    // Far more than any stream buffer: what is still buffered at exit must be written.
    const long long k = 300000;
    for (const std::string& probe : {fast_probe, untied_probe}) {
        const RunResult result = run_process(probe, {}, std::to_string(k) + "\n");
        ASSERT_TRUE(result.exited_ok()) << probe << ": " << result.describe();
        EXPECT_TRUE(same_output(numbered_lines(k), result.out)) << probe;
        EXPECT_EQ(result.err, "");
    }
}

TEST(Skeleton, BothShapesWriteTheSameBytes) {
    const std::vector<std::string> inputs = {"", "0", "3", "2 10 -5 7", "1\n\t 42   \n43"};
    for (const std::string& input : inputs) {
        const RunResult fast = run_process(fast_probe, {"ignored", "args"}, input);
        const RunResult untied = run_process(untied_probe, {"ignored", "args"}, input);
        EXPECT_EQ(fast.status, 0);
        EXPECT_EQ(untied.status, 0);
        EXPECT_EQ(fast.out, untied.out) << "input: " << input;
        EXPECT_EQ(fast.err, untied.err);
    }
}

}  // namespace
