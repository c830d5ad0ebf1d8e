// String mapping with one ordered set of targets per letter of s: every target is
// collected first, then a letter with two targets means NO.
#include <array>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

void solve() {
    long long n;  // read and not needed: the words carry their length
    std::string s, t;
    std::cin >> n >> s >> t;
    if (t.size() < s.size()) {
        std::cerr << "sabrel_ok: t must have at least as many letters as s\n";
        std::exit(1);
    }
    std::array<std::set<char>, 1010> targets;  // indexed by the letter's signed code
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == t[i]) continue;
        const int code = static_cast<signed char>(s[i]);
        if (code < 0) {
            std::cerr << "sabrel_ok: letters of s must have codes 0 to 127\n";
            std::exit(1);
        }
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
