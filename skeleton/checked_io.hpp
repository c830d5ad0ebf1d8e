// The edges of every program's run: checked extraction of the test's numbers and words,
// one way to refuse, memory asked for before a table sized by a number of the test is
// built, and the check at exit that everything written reached standard output.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <string_view>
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

// Straight to stdio's unbuffered standard error: nothing here allocates, so it serves
// when memory has run out too.
inline void say(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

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
    say(program);
    say(": could not write standard output");
    if (error != 0) {
        say(": ");
        say(std::strerror(error));
    }
    say("\n");
}

// Runs at every normal end of the process: return from main or std::exit anywhere.
inline void check_output_at_exit() {
    if (output_delivered()) return;
    report_lost_output();
    std::_Exit(1);
}

// "<program>: <first><second>" and status 1; the answers already written come first,
// and if they were lost, that is said too.
[[noreturn]] inline void refuse_now(std::string_view first, std::string_view second = {}) {
    if (!output_delivered()) report_lost_output();
    say(program);
    say(": ");
    say(first);
    say(second);
    say("\n");
    std::_Exit(1);
}

// A failed allocation ends here; nothing it does can call it again.
inline void out_of_memory() { refuse_now("not enough memory for this input"); }

// Installed before main by every program that includes this header.
inline const bool installed = [] {
    std::atexit(check_output_at_exit);
    std::set_new_handler(out_of_memory);
    return true;
}();

// Whether standard input failed for a reason other than its end. A synced stream reads
// through stdio, which keeps a read error in its own flag and shows the stream an end.
inline bool input_failed() { return std::cin.bad() || std::ferror(stdin) != 0; }

[[noreturn, gnu::cold, gnu::noinline]] inline void refuse_missing(const Item& item) {
    if (input_failed()) refuse_now("standard input could not be read while reading ", describe(item));
    refuse_now("input ends before ", describe(item));
}

// Where the file buffer throws: reading failed.
[[noreturn, gnu::cold, gnu::noinline]] inline void refuse_read_error(const Item& item) {
    std::cin.setstate(std::ios::badbit);
    refuse_missing(item);
}

// White space as the classic locale has it, the one the programs keep.
constexpr bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The start of a token as it stands in the input, as much as a message shows.
struct Token {
    static constexpr int shown = 24;
    char text[shown];
    int length = 0;
    void add(int c) {
        if (length < shown) text[length++] = static_cast<char>(c);
    }
};

// The token that holds more than a number: the rest of it is read for the message, its
// bytes outside printable ASCII shown as \xHH (a stray non-breaking space is seen so).
[[noreturn, gnu::cold, gnu::noinline]] inline void refuse_not_a_number(const Item& item, Token token, int c) {
    try {
        while (c != std::char_traits<char>::eof() && !is_space(c) && token.length < Token::shown) {
            token.add(c);
            c = std::cin.rdbuf()->snextc();
        }
    } catch (...) {
        refuse_read_error(item);
    }
    if (input_failed()) refuse_missing(item);
    std::string shown;
    for (int i = 0; i < token.length; ++i) {
        const auto byte = static_cast<unsigned char>(token.text[i]);
        if (byte < 0x20 || byte >= 0x7f) {
            constexpr char hex[] = "0123456789abcdef";
            shown.append("\\x").append(1, hex[byte >> 4]).append(1, hex[byte & 15]);
        } else {
            shown.push_back(static_cast<char>(byte));
        }
    }
    refuse_now(describe(item) + ": expected a number, got '", shown + "'");
}

template <class T>
[[noreturn, gnu::cold, gnu::noinline]] void refuse_too_large(const Item& item) {
    refuse_now(describe(item) + ": the number does not fit in ",
               std::to_string(std::numeric_limits<T>::digits + 1) + " bits");
}

}  // namespace checked_io

// Ends the run with status 1 and "<program>: <message>" on standard error. Whatever was
// already written to standard output is delivered first.
[[noreturn]] inline void refuse(const std::string& message) { checked_io::refuse_now(message); }

// The next number of the test, or a refusal that names `item`: the input ends, the next
// token is not a number, or the number does not fit in T. A number is what stream
// extraction takes (an optional sign, then decimal digits), and it must be the whole
// token: the next character is white space or the end of the input.
template <class T>
T read(const Item& item) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "the tests' numbers are read as signed integers");
    using U = std::make_unsigned_t<T>;
    constexpr int eof = std::char_traits<char>::eof();
    // Flushes a tied output and skips the white space, as extraction does.
    const std::istream::sentry ready(std::cin);
    if (!ready) [[unlikely]]
        checked_io::refuse_missing(item);
    std::streambuf& in = *std::cin.rdbuf();
    checked_io::Token token;
    U magnitude = 0;
    bool negative = false, digits = false, fits = true;
    int c;
    try {
        c = in.sgetc();
        if (c == '-' || c == '+') {
            negative = c == '-';
            token.add(c);
            c = in.snextc();
        }
        while (static_cast<unsigned>(c - '0') < 10) {
            token.add(c);
            digits = true;
            fits &= !__builtin_mul_overflow(magnitude, U{10}, &magnitude);
            fits &= !__builtin_add_overflow(magnitude, static_cast<U>(c - '0'), &magnitude);
            c = in.snextc();
        }
    } catch (...) {
        checked_io::refuse_read_error(item);
    }
    if (c == eof) [[unlikely]] {
        std::cin.setstate(std::ios::eofbit);
        if (!digits || checked_io::input_failed()) checked_io::refuse_missing(item);
    } else if (!digits || !checked_io::is_space(c)) [[unlikely]] {
        checked_io::refuse_not_a_number(item, token, c);
    }
    const U limit = static_cast<U>(std::numeric_limits<T>::max()) + U{negative};
    if (!fits || magnitude > limit) [[unlikely]]
        checked_io::refuse_too_large<T>(item);
    // Negated in the unsigned type: the most negative value has no positive counterpart.
    return static_cast<T>(negative ? U{0} - magnitude : magnitude);
}

// The next word of the test (a run of non-space characters), or a refusal when the input
// ends first or cannot be read.
inline std::string read_word(const Item& item) {
    std::string word;
    if (!(std::cin >> word) || (std::cin.eof() && checked_io::input_failed())) [[unlikely]]
        checked_io::refuse_missing(item);
    return word;
}

// For tables sized by a number of the test rather than by the data read: refuses, naming
// `what`, unless count elements of `each` bytes can be had now. Checked by asking the
// allocator for the whole block at once, which says no where building the table would fail.
inline void need_memory(std::uint64_t count, std::uint64_t each, const std::string& what) {
    std::uint64_t bytes = 0;
    if (__builtin_mul_overflow(count, each, &bytes) || bytes > std::numeric_limits<std::size_t>::max())
        checked_io::refuse_now("not enough memory for ", what);
    void* block = std::malloc(static_cast<std::size_t>(bytes));
    // The block is never used, so the compiler may drop the malloc and assume success.
    asm volatile("" : : "r"(block) : "memory");
    if (block == nullptr) checked_io::refuse_now("not enough memory for ", what);
    std::free(block);
}
