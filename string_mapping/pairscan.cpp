// String mapping without any table: every position rescans the earlier ones, in three
// O(n^2) passes. Pairs are listed in order of each letter's first differing position.
#include <iostream>
#include <string>

#include "checked_io.hpp"
#include "skeleton.hpp"
#include "words.hpp"

// Position i differs, and no earlier differing position holds the same letter of s.
bool first_differing(const std::string& s, const std::string& t, int i) {
    if (s[i] == t[i]) return false;
    for (int j = 0; j < i; ++j)
        if (s[j] == s[i] && s[j] != t[j]) return false;
    return true;
}

void solve() {
    const int n = read<int>({"n"});
    const std::string s = read_letters({"s"}, n), t = read_letters({"t"}, n);
    if (n <= 0) {
        std::cout << "YES\n" << 0 << "\n";
        return;
    }
    // Positions 0 to n - 1 must exist in both words.
    if (s.size() < static_cast<std::size_t>(n) || t.size() < static_cast<std::size_t>(n))
        refuse("s and t must have at least n letters each");
    for (int i = 1; i < n; ++i) {
        if (s[i] == t[i]) continue;
        for (int j = 0; j < i; ++j) {
            if (s[j] == s[i] && s[j] != t[j] && t[j] != t[i]) {
                std::cout << "NO\n";
                return;
            }
        }
    }
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (first_differing(s, t, i)) ++k;
    std::cout << "YES\n" << k << "\n";
    for (int i = 0; i < n; ++i)
        if (first_differing(s, t, i)) std::cout << s[i] << ' ' << t[i] << '\n';
}
