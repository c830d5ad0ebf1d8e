#include "evidence.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#ifndef EVIDENCE_DIR
#error "EVIDENCE_DIR must name the folder where tests leave their records"
#endif

namespace {

std::set<std::pair<std::string, Shown>>& pending() {
    static std::set<std::pair<std::string, Shown>> records;
    return records;
}

// Every test leaves a file named after its binary and its full name, so the check can
// tell a whole run from a partial one; a passing test lists what it showed.
class EvidenceListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { pending().clear(); }

    void OnTestEnd(const testing::TestInfo& info) override {
        std::filesystem::create_directories(EVIDENCE_DIR);
        std::string file =
            std::string(program_invocation_short_name) + "__" + info.test_suite_name() + "." + info.name();
        for (char& c : file)
            if (c == '/') c = '_';
        std::ofstream out(std::string(EVIDENCE_DIR) + "/" + file);
        if (info.result()->Failed()) return;
        for (const auto& [program, shown] : pending()) out << program << ' ' << shown_name(shown) << '\n';
    }
};

const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EvidenceListener);
    return true;
}();

}  // namespace

void record_shown(const std::string& program, Shown shown) { pending().insert({program, shown}); }

void forget_shown() { pending().clear(); }
