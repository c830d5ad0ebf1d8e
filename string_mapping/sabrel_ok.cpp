// String mapping with one ordered set of targets per letter of s: every target is
// collected first, then a letter with two targets means NO.
#include <array>
#include <iostream>
#include <set>
#include <string>

#include "checked_io.hpp"
#include "words.hpp"

void solve() {
    // n only says whether the words must be there: they carry their own length.
    const long long n = read<long long>({"n"});
    const std::string s = read_letters({"s"}, n), t = read_letters({"t"}, n);
    if (t.size() < s.size()) refuse("t must have at least as many letters as s");
    std::array<std::set<char>, 1010> targets;  // indexed by the letter's signed code
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == t[i]) continue;
        const int code = static_cast<signed char>(s[i]);
        if (code < 0) refuse("letters of s must have codes 0 to 127");
        targets[static_cast<std::size_t>(code)].insert(t[i]);
    }
    long long k = 0;
    for (const std::set<char>& letters : targets) {
        if (letters.empty()) continue;
        ++k;
        if (letters.size() >= 2) {
            std::cout << "NO\n";
            return;
        }
    }
    std::cout << "YES\n" << k << "\n";
    for (std::size_t j = 0; j < targets.size(); ++j)
        if (!targets[j].empty()) std::cout << static_cast<char>(j) << ' ' << *targets[j].begin() << '\n';
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    solve();
    return 0;
}
