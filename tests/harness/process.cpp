/*
 * Starts deliverables as child processes and looks them up in the build's manifest. program_list
 * parses programs.txt once; the lookup functions below all read that parsed list. run_process
 * spawns a child with its three standard streams on pipes, and one poll loop feeds its input and
 * drains both outputs until end of file or the deadline. It then reaps the child into a RunResult.
 * run_program and run_program_under_limit turn a name into a path for run_process; the second goes
 * through a shell that sets a ulimit first.
 */
#include "process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#ifndef PROGRAM_LIST_FILE
#error "PROGRAM_LIST_FILE must name the build tree's programs.txt"
#endif

namespace {

// A monotonic clock, so changes to the wall clock cannot move the deadline.
double now_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void make_pipe(int fds[2]) {
    // O_CLOEXEC keeps every pipe end out of the child except where a dup2 action places it on 0, 1
    // or 2. A stray copy of a write end in a child would hold back end of file.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

struct ProgramList {
    std::vector<ProgramInfo> programs;
    std::map<std::string, std::size_t> index;
    std::map<std::string, std::string> paths;
};

// Built on the first call and kept for the life of the process. A line with fewer than four fields
// is skipped. The folder is the path field up to its first '/', and the full path joins that field
// to the directory holding programs.txt.
const ProgramList& program_list() {
    static const ProgramList list = [] {
        ProgramList result;
        std::ifstream in(PROGRAM_LIST_FILE);
        if (!in) throw std::runtime_error("cannot read " + std::string(PROGRAM_LIST_FILE));
        const std::string build_dir =
            std::string(PROGRAM_LIST_FILE).substr(0, std::string(PROGRAM_LIST_FILE).rfind('/'));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            ProgramInfo info;
            std::string relative;
            if (!(fields >> info.name >> relative >> info.shape >> info.role)) continue;
            info.folder = relative.substr(0, relative.find('/'));
            result.paths[info.name] = build_dir + "/" + relative;
            result.index[info.name] = result.programs.size();
            result.programs.push_back(info);
        }
        return result;
    }();
    return list;
}

}  // namespace

std::string RunResult::describe() const {
    if (timed_out) return "timed out";
    if (signal != 0) return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    return "exit " + std::to_string(status);
}

RunResult run_process(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                      double timeout_seconds, const std::vector<std::string>& extra_env, StdoutTo stdout_to) {
    // A child that stops reading must not kill the test runner with SIGPIPE.
    static const bool sigpipe_ignored = [] { return ::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)sigpipe_ignored;

    int in_pipe[2], out_pipe[2], err_pipe[2];
    make_pipe(in_pipe);
    make_pipe(out_pipe);
    make_pipe(err_pipe);

    // argv_store owns the strings that argv points into, so it must outlive the posix_spawn call.
    // argv[0] is the path itself.
    std::vector<std::string> argv_store{path};
    argv_store.insert(argv_store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_store) argv.push_back(a.data());
    argv.push_back(nullptr);

    // posix_spawn rather than fork: a sanitizer-built runner has huge mappings that
    // fork would copy for every child.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    if (stdout_to == StdoutTo::captured) {
        posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    } else if (stdout_to == StdoutTo::full_device) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    } else {
        // With descriptor 1 closed, the parent's read end sees end of file at once, and the
        // child's writes to stdout fail.
        posix_spawn_file_actions_addclose(&actions, 1);
    }
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    pid_t pid = 0;
    // The child's environment is built in three steps: extra_env entries first, then the default
    // ASAN_OPTIONS unless extra_env or this process sets it, then each inherited variable whose
    // name extra_env does not set.
    std::vector<std::string> env_store = extra_env;
    const auto given = [&](const std::string& key) {
        for (const std::string& extra : extra_env)
            if (extra.rfind(key + "=", 0) == 0) return true;
        return std::getenv(key.c_str()) != nullptr;
    };
    if (!given("ASAN_OPTIONS")) env_store.push_back("ASAN_OPTIONS=allocator_may_return_null=1");
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string key = variable.substr(0, variable.find('='));
        bool overridden = false;
        for (const std::string& extra : extra_env) overridden = overridden || extra.rfind(key + "=", 0) == 0;
        if (!overridden) env_store.push_back(variable);
    }
    std::vector<char*> envp;
    for (auto& variable : env_store) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly and does not set errno.
    if (spawned != 0) {
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(spawned));
    }
    // The parent closes the child's ends, so each read end reaches end of file once the child and
    // anything it started close theirs.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    int to_child = in_pipe[1];
    // Non-blocking, so a write never stalls while the child is itself blocked on a full output
    // pipe. Each write takes what fits, and the loop sends the rest later.
    fcntl(to_child, F_SETFL, O_NONBLOCK);

    RunResult result;
    std::size_t written = 0;
    // With no input, closing at once lets the child read end of file immediately.
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out_pipe[0], from_err = err_pipe[0];
    const double deadline = now_seconds() + timeout_seconds;
    char buffer[1 << 16];
    // Standard input may close early, once everything is written or the child stops reading. The
    // loop itself ends only when both output pipes are closed or the deadline passes.
    while (from_out >= 0 || from_err >= 0) {
        pollfd fds[3];
        int count = 0;
        if (to_child >= 0) fds[count++] = {to_child, POLLOUT, 0};
        if (from_out >= 0) fds[count++] = {from_out, POLLIN, 0};
        if (from_err >= 0) fds[count++] = {from_err, POLLIN, 0};
        const double left = deadline - now_seconds();
        if (left <= 0) {
            result.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        // The extra millisecond keeps a deadline less than 1 ms away from turning into a zero
        // timeout that would spin.
        const int ready = poll(fds, count, static_cast<int>(left * 1000) + 1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        for (int k = 0; k < count; ++k) {
            if (fds[k].revents == 0) continue;
            if (fds[k].fd == to_child) {
                const ssize_t n = write(to_child, input.data() + written, input.size() - written);
                if (n > 0) written += static_cast<std::size_t>(n);
                // With SIGPIPE ignored, a child that has closed its input makes write fail with
                // EPIPE. That closes the pipe and drops the unread input.
                if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                    close(to_child);
                    to_child = -1;
                }
            } else {
                int& fd = fds[k].fd == from_out ? from_out : from_err;
                std::string& sink = fds[k].fd == from_out ? result.out : result.err;
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    sink.append(buffer, static_cast<std::size_t>(n));
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    close(fd);
                    fd = -1;
                }
            }
        }
    }
    if (to_child >= 0) close(to_child);
    if (from_out >= 0) close(from_out);
    if (from_err >= 0) close(from_err);

    int wait_status = 0;
    // Reaps the child, including one just killed, and retries if interrupted.
    while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wait_status)) {
        result.status = WEXITSTATUS(wait_status);
    } else if (WIFSIGNALED(wait_status)) {
        result.signal = WTERMSIG(wait_status);
    }
    // After a timeout, status is -1 whatever waitpid reported.
    if (result.timed_out) result.status = -1;
    return result;
}

const std::vector<ProgramInfo>& manifest() { return program_list().programs; }

const ProgramInfo& program_info(const std::string& name) {
    const auto found = program_list().index.find(name);
    if (found == program_list().index.end())
        throw std::runtime_error("no deliverable named '" + name + "' in " PROGRAM_LIST_FILE);
    return program_list().programs[found->second];
}

std::string program_path(const std::string& name) {
    // Called only for its throw on an unknown name; every name in index also has an entry in
    // paths.
    program_info(name);
    return program_list().paths.at(name);
}

std::vector<std::string> program_names() {
    std::vector<std::string> names;
    for (const ProgramInfo& info : manifest()) names.push_back(info.name);
    return names;
}

std::vector<std::string> programs_in(const std::string& folder, const std::vector<std::string>& roles) {
    std::vector<std::string> names;
    for (const ProgramInfo& info : manifest())
        if (info.folder == folder && (roles.empty() || std::find(roles.begin(), roles.end(), info.role) != roles.end()))
            names.push_back(info.name);
    // An empty result throws, so a misspelt folder or role fails the test instead of checking
    // nothing.
    if (names.empty()) throw std::runtime_error("no deliverables in folder '" + folder + "' with the roles asked for");
    return names;
}

RunResult run_program(const std::string& name, const std::string& input, const std::vector<std::string>& args,
                      double timeout_seconds, const std::vector<std::string>& extra_env, StdoutTo stdout_to) {
    return run_process(program_path(name), args, input, timeout_seconds, extra_env, stdout_to);
}

RunResult run_program_under_limit(const std::string& name, const std::string& ulimit_option, const std::string& input,
                                  const std::vector<std::string>& args) {
    // sh gets the program's path as $0 and the args as $@, and exec replaces the shell, so the
    // exit status and signal are the program's own. The && skips the program if ulimit fails.
    std::vector<std::string> shell_args = {"-c", "ulimit " + ulimit_option + " && exec \"$0\" \"$@\"",
                                           program_path(name)};
    shell_args.insert(shell_args.end(), args.begin(), args.end());
    return run_process("/bin/sh", shell_args, input);
}

const std::vector<std::string>& no_leak_check_env() {
    // allocator_may_return_null=1 is repeated here because a given ASAN_OPTIONS replaces
    // run_process's default.
    static const std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1"};
    return env;
}
