// The edges of every program's run: checked extraction of the test's numbers and words,
// one way to refuse, memory asked for before a table sized by a number of the test is
// built, and the check at exit that everything written reached standard output.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <type_traits>

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME (the program's name in its messages) is defined by add_solution"
#endif

// One item of the test, as messages name it: "n", or "value 3 of 5" with index 3 and
// count 5. Index and count are 1-based; 0 leaves them out.
struct Item {
    const char* name;
    long long index = 0;
    long long count = 0;
};

namespace checked_io {

inline constexpr const char* program = PROGRAM_NAME;

inline std::string describe(const Item& item) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on " " + std::to_string at -O3.
    std::string text = item.name;
    if (item.index > 0) text.append(" ").append(std::to_string(item.index));
    if (item.count > 0) text.append(" of ").append(std::to_string(item.count));
    return text;
}

// Flushes both layers of standard output; false when any write so far has failed.
inline bool output_delivered() {
    std::cout.flush();
    const bool stream_ok = !std::cout.fail();
    const int saved_errno = errno;
    const bool stdio_ok = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (stdio_ok) errno = saved_errno;  // keep the error of the write that failed
    return stream_ok && stdio_ok;
}

inline void report_lost_output() {
    const int error = errno;
    std::cerr << program << ": could not write standard output";
    if (error != 0) std::cerr << ": " << std::strerror(error);
    std::cerr << '\n';
}

// Runs at every normal end of the process: return from main or std::exit anywhere.
inline void check_output_at_exit() {
    if (output_delivered()) return;
    report_lost_output();
    std::_Exit(1);
}

[[noreturn]] void refuse_now(const std::string& message);

inline void out_of_memory() { refuse_now("not enough memory for this input"); }

// Installed before main by every program that includes this header.
inline const bool installed = [] {
    std::atexit(check_output_at_exit);
    std::set_new_handler(out_of_memory);
    return true;
}();

[[noreturn]] inline void refuse_now(const std::string& message) {
    // The answers already written come first; if they were lost, that is said too.
    if (!output_delivered()) report_lost_output();
    std::cerr << program << ": " << message << '\n';
    std::_Exit(1);
}

template <class T>
[[noreturn, gnu::cold, gnu::noinline]] void refuse_unread_number(const Item& item, T got) {
    if (std::cin.bad()) refuse_now("standard input could not be read while reading " + describe(item));
    // A number out of range is stored as the type's bound; anything else not read as 0.
    if (got == std::numeric_limits<T>::max() || got == std::numeric_limits<T>::lowest())
        refuse_now(describe(item) + ": the number does not fit in " +
                   std::to_string(std::numeric_limits<T>::digits + 1) + " bits");
    if (std::cin.eof()) refuse_now("input ends before " + describe(item));
    std::cin.clear();
    std::string text;
    std::cin >> std::setw(24) >> text;
    refuse_now(describe(item) + ": expected a number, got '" + text + "'");
}

[[noreturn, gnu::cold, gnu::noinline]] inline void refuse_unread_word(const Item& item) {
    if (std::cin.bad()) refuse_now("standard input could not be read while reading " + describe(item));
    refuse_now("input ends before " + describe(item));
}

}  // namespace checked_io

// Ends the run with status 1 and "<program>: <message>" on standard error. Whatever was
// already written to standard output is delivered first.
[[noreturn]] inline void refuse(const std::string& message) { checked_io::refuse_now(message); }

// The next number of the test, or a refusal that names `item`: the input ends, the next
// word is not a number, or the number does not fit in T.
template <class T>
T read(const Item& item) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "the tests' numbers are read as signed integers");
    T value{};
    if (!(std::cin >> value)) [[unlikely]]
        checked_io::refuse_unread_number(item, value);
    return value;
}

// The next word of the test (a run of non-space characters), or a refusal when the input
// ends first.
inline std::string read_word(const Item& item) {
    std::string word;
    if (!(std::cin >> word)) [[unlikely]]
        checked_io::refuse_unread_word(item);
    return word;
}

// For tables sized by a number of the test rather than by the data read: refuses, naming
// `what`, unless count elements of `each` bytes can be had now. Checked by asking the
// allocator for the whole block at once, which says no where building the table would fail.
inline void need_memory(std::uint64_t count, std::uint64_t each, const std::string& what) {
    std::uint64_t bytes = 0;
    if (__builtin_mul_overflow(count, each, &bytes) || bytes > std::numeric_limits<std::size_t>::max())
        refuse("not enough memory for " + what);
    void* block = std::malloc(static_cast<std::size_t>(bytes));
    // The block is never used, so the compiler may drop the malloc and assume success.
    asm volatile("" : : "r"(block) : "memory");
    if (block == nullptr) refuse("not enough memory for " + what);
    std::free(block);
}
