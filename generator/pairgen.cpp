// String-mapping test generator: n, then two words over a, b and c whose answer is NO.
// Pairs are drawn until one is inconsistent; the command line alone picks the test.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "checked_io.hpp"
#include "testlib.h"

std::vector<char> allowed;

void init_allowed() {
    // Draw 0 is a, 1 is b, 2 is c: the order is part of every test's letters.
    allowed.push_back('a');
    allowed.push_back('b');
    allowed.push_back('c');
}

std::string gen(int n) {
    std::string word;
    if (n <= 0) return word;
    // One block of n letters, as main's memory check counts it; growing letter by
    // letter could take twice that.
    word.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        word += allowed[static_cast<std::size_t>(rnd.next(0, static_cast<int>(allowed.size()) - 1))];
    return word;
}

// True when no letter of s meets two different letters of t where the words differ.
bool checkyes(std::string s, std::string t) {
    std::unordered_map<char, char> meets;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == t[i]) continue;
        const auto found = meets.find(s[i]);
        if (found == meets.end()) {
            meets[s[i]] = t[i];
        } else if (found->second != t[i]) {
            return false;
        }
    }
    return true;
}

int main(int argc, char* argv[]) {
    init_allowed();
    registerGen(argc, argv, 1);
    // No pair shorter than two letters is inconsistent, so the draw loop below would
    // never end: refuse such n before anything is written.
    if (argc < 2) refuse("usage: pairgen N [MORE ARGUMENTS...], N at least 2");
    // atoi has no defined result outside int; strtol says whether the value fits.
    errno = 0;
    const long wide = std::strtol(argv[1], nullptr, 10);
    if (errno == ERANGE || wide < 2 || wide > 2147483647L)
        refuse(std::string("n must be a number from 2 to 2147483647, got '") + argv[1] + "'");
    const int n = std::atoi(argv[1]);
    // At its peak an attempt holds s, t and the copies checkyes takes: known before any
    // draw, so a test too large for memory is refused before its first line is written.
    need_memory(4, static_cast<std::uint64_t>(n) + 1,
                "two words of n letters and their copies, n = " + std::to_string(n));
    std::cout << n << '\n';
    std::string s, t;
    do {
        s = gen(n);
        t = gen(n);
    } while (checkyes(s, t));
    std::cout << s << '\n' << t << '\n';
    return 0;
}
