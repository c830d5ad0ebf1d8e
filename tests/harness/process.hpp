// Runs a built program as a child process: standard input from bytes, standard
// output, standard error and exit status captured whole.
#pragma once

#include <string>
#include <vector>

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status when the program exited, else -1
    int signal = 0;   // the signal that ended it, else 0
    bool timed_out = false;

    bool exited_ok() const { return status == 0 && signal == 0 && !timed_out; }
    // One line for failure messages: "exit 0", "signal 11", "timed out".
    std::string describe() const;
};

// Where a child's standard output goes: captured into RunResult::out, the full device
// (every write fails with "no space left"), or nowhere (the descriptor is closed).
enum class StdoutTo { captured, full_device, closed };

// Runs the file at `path` with `args`, in this environment plus `extra_env`
// ("NAME=value" entries, which take precedence). Input the program leaves unread is
// dropped. A program still running after `timeout_seconds` is killed and marked timed
// out: a guard against hangs, not a speed check. Unless ASAN_OPTIONS is given, a
// sanitizer-built child gets allocator_may_return_null=1, so that it fails allocations
// as the release build does.
RunResult run_process(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                      double timeout_seconds = 300, const std::vector<std::string>& extra_env = {},
                      StdoutTo stdout_to = StdoutTo::captured);

// One deliverable as the build's manifest (programs.txt) declares it.
struct ProgramInfo {
    std::string name;
    std::string folder;  // its problem folder, e.g. "groups"
    std::string shape;   // fast_io_entry, untied_entry or own_main
    std::string role;    // reference, correct, slow, wrong, partial or generator
};

// Every deliverable, in declaration order.
const std::vector<ProgramInfo>& manifest();
const ProgramInfo& program_info(const std::string& name);

// Full path of the deliverable `name` in the build tree; throws std::runtime_error for
// an unknown name.
std::string program_path(const std::string& name);

// Every deliverable's name, in declaration order.
std::vector<std::string> program_names();

// The deliverables of one problem folder (e.g. "groups"), in declaration order; with
// `roles`, only those whose role is one of them.
std::vector<std::string> programs_in(const std::string& folder, const std::vector<std::string>& roles = {});

// The roles of the programs that must give the true answer on every valid input.
inline const std::vector<std::string> exact_roles = {"reference", "correct", "slow"};

// run_process on the deliverable `name`.
RunResult run_program(const std::string& name, const std::string& input, const std::vector<std::string>& args = {},
                      double timeout_seconds = 300, const std::vector<std::string>& extra_env = {},
                      StdoutTo stdout_to = StdoutTo::captured);

// run_program with a shell resource limit set first: `ulimit_option` as `ulimit` takes it,
// e.g. "-v 100000" for 100 MB of address space or "-s 64" for a 64 KB stack.
RunResult run_program_under_limit(const std::string& name, const std::string& ulimit_option, const std::string& input,
                                  const std::vector<std::string>& args = {});

// Whether this build carries the address sanitizer (the tests are built as the programs
// are). It reserves far more address space than a test's limit allows, and slows the
// longest runs by an order of magnitude.
constexpr bool built_with_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// For runs repeated many times over (stress loops): the leak check at exit costs a
// sanitizer build tens of milliseconds per process, and the case tables already run
// every program with it on. Answers and memory errors are still checked.
const std::vector<std::string>& no_leak_check_env();
