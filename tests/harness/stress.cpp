/*
 * Runs each candidate program on a list of inputs and stops at the first input where a run fails
 * or its output is judged wrong. That input is saved under STRESS_FAILURE_DIR and a message is
 * built with a replay command. first_wrong is the shared loop: first_disagreement and all_agree
 * judge by comparing with an oracle's output, optionally normalized, and all_accepted judges by a
 * checker. caught_somewhere instead succeeds on the first mismatch. Every run goes through
 * failed_run, which counts a non-clean exit or any stderr text as a failure.
 */
#include "stress.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cases.hpp"
#include "evidence.hpp"
#include "process.hpp"

#ifndef STRESS_FAILURE_DIR
#error "STRESS_FAILURE_DIR must name a folder for inputs that made programs disagree"
#endif

namespace {

// The file name is label, '-', program and ".in", with every character other than a letter, digit,
// '.' or '-' turned into '_'. For example, label "a b/c" with program "p" gives "a_b_c-p.in". A
// later failure of the same label and program overwrites that file.
std::string save_input(const std::string& label, const std::string& program, const std::string& input) {
    // Called on every save so the first failure of a run creates the folder; it does nothing when
    // the folder already exists.
    std::filesystem::create_directories(STRESS_FAILURE_DIR);
    std::string file = label + "-" + program + ".in";
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    const std::string path = std::string(STRESS_FAILURE_DIR) + "/" + file;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path goes into a message.
    std::ofstream(path, std::ios::binary) << input;
    return path;
}

// Runs `program` and returns its output, or an explanation of why the run failed.
std::optional<std::string> failed_run(const std::string& program, const std::string& input, std::string& out) {
    const RunResult result = run_program(program, input, {}, 300, no_leak_check_env());
    // out is filled before the checks, so it holds whatever the program printed even when a
    // failure is returned.
    out = result.out;
    if (!result.exited_ok()) return program + " ended with " + result.describe() + "; stderr:\n" + result.err;
    // A zero exit is not enough: any text on stderr, even a warning, makes the run fail.
    if (!result.err.empty()) return program + " wrote to stderr:\n" + result.err;
    return std::nullopt;
}

// What is wrong with an output of the input at hand, or "" when it is right.
using OutputJudge = std::function<std::string(const std::string& output)>;

// The first (input, program) whose run fails or whose output the judge of its input finds
// wrong. A judge that cannot be made for an input (an oracle that fails) is reported too.
std::optional<Disagreement> first_wrong(const std::string& label, const std::vector<std::string>& inputs,
                                        const std::vector<std::string>& programs,
                                        const std::function<OutputJudge(const std::string& input)>& judge_for) {
    // Inputs form the outer loop, so the report names the earliest failing input and, within it,
    // the first program in list order.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string& input = inputs[i];
        OutputJudge judge;
        try {
            // The judge is built once per input, before any program runs, so the oracle is called
            // once per input however many programs are checked.
            judge = judge_for(input);
        } catch (const std::exception& e) {
            // An oracle that throws is reported under the program name "oracle", with its input
            // saved as label-oracle.in.
            const std::string path = save_input(label, "oracle", input);
            return Disagreement{i, "oracle", std::string(e.what()) + "\ninput saved at " + path};
        }
        for (const std::string& program : programs) {
            std::string out;
            const auto failure = failed_run(program, input, out);
            // A failed run takes precedence, so the judge only ever sees the output of clean runs.
            const std::string problem = failure ? *failure : judge(out);
            if (problem.empty()) continue;
            const std::string path = save_input(label, program, input);
            std::ostringstream message;
            message << label << ": " << program << " disagrees on input " << i << "\n"
                    << problem << "\ninput saved at " << path << "\nreplay: ./run " << program << " < " << path;
            // Inputs longer than 2000 characters are left out of the message and can only be read
            // from the saved file.
            if (input.size() <= 2000) message << "\ninput:\n" << input;
            return Disagreement{i, program, message.str()};
        }
    }
    return std::nullopt;
}

}  // namespace

// Each call of the returned oracle runs the named program and returns its stdout. A failed run
// throws instead, which first_wrong reports as an "oracle" disagreement.
Oracle program_oracle(const std::string& name) {
    return [name](const std::string& input) {
        std::string out;
        if (auto failure = failed_run(name, input, out)) throw std::runtime_error("oracle " + *failure);
        return out;
    };
}

std::optional<Disagreement> first_disagreement(const std::string& label, const std::vector<std::string>& inputs,
                                               const std::vector<std::string>& programs, const Oracle& oracle,
                                               const Normalizer& normalize) {
    // The expected output is computed and normalized once per input and captured by value.
    // normalize is captured by reference, which holds because first_wrong uses every judge before
    // this function returns.
    return first_wrong(label, inputs, programs, [&](const std::string& input) -> OutputJudge {
        std::string expected = oracle(input);
        if (normalize) expected = normalize(expected);
        return [expected, &normalize](const std::string& out) {
            const auto same = same_output(expected, normalize ? normalize(out) : out);
            return same ? std::string() : std::string(same.message());
        };
    });
}

testing::AssertionResult all_agree(const std::string& label, const std::vector<std::string>& inputs,
                                   const std::vector<std::string>& programs, const Oracle& oracle,
                                   const Normalizer& normalize) {
    if (auto found = first_disagreement(label, inputs, programs, oracle, normalize))
        return testing::AssertionFailure() << found->message;
    // Records are made only after every program passed every input, so a single disagreement
    // leaves no record for any program.
    for (const std::string& program : programs) record_shown(program, Shown::agrees);
    return testing::AssertionSuccess() << programs.size() << " programs agree on " << inputs.size() << " inputs";
}

testing::AssertionResult all_accepted(const std::string& label, const std::vector<std::string>& inputs,
                                      const std::vector<std::string>& programs, const Checker& check) {
    const auto found = first_wrong(label, inputs, programs, [&check](const std::string& input) -> OutputJudge {
        // input refers to the element of inputs that first_wrong is on, and the judge is used only
        // while that element is current.
        return [&check, &input](const std::string& out) {
            const testing::AssertionResult accepted = check(input, out);
            return accepted ? std::string() : "the checker rejects its output: " + std::string(accepted.message());
        };
    });
    if (found) return testing::AssertionFailure() << found->message;
    for (const std::string& program : programs) record_shown(program, Shown::agrees);
    return testing::AssertionSuccess() << programs.size() << " programs accepted on " << inputs.size() << " inputs";
}

// Comparison is byte for byte, with no normalizer. A failed run before the first mismatch is a
// failure rather than a catch, and inputs after the catch are not run.
testing::AssertionResult caught_somewhere(const std::vector<std::string>& inputs, const std::string& program,
                                          const Oracle& oracle) {
    for (const std::string& input : inputs) {
        std::string out;
        if (auto failure = failed_run(program, input, out)) return testing::AssertionFailure() << *failure;
        // The oracle is called outside any try here, so an exception from it propagates to the
        // caller.
        if (out != oracle(input)) {
            record_shown(program, Shown::caught);
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << program << " matches the oracle on all " << inputs.size()
                                       << " inputs: the suite would not catch it";
}

// getline drops each newline and every line is written back with one, so "b\na" and "a\nb\n" both
// give "a\nb\n"; an empty output stays empty.
std::string sorted_lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    std::string joined;
    for (const auto& line : lines) joined += line + "\n";
    return joined;
}
