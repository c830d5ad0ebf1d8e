// The manifest (each program's role, declared once with its add_solution line) against
// what the whole test run showed of each program, and against the README's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "evidence.hpp"
#include "process.hpp"

#ifndef EVIDENCE_DIR
#error "EVIDENCE_DIR must name the folder where tests leave their records"
#endif
#ifndef TEST_BINARY_LIST
#error "TEST_BINARY_LIST must name the file that lists the test binaries"
#endif
#ifndef README_FILE
#error "README_FILE must name the project's README.md"
#endif

namespace {

// The record file each test of `binary` leaves, as the evidence listener names it.
std::vector<std::string> expected_records(const std::string& binary) {
    // --gtest_list_tests prints suite lines flush left ending in '.', and test lines indented by
    // two spaces. Either kind may carry a "  #" note with parameters, which is cut off.
    const RunResult listing = run_process(binary, {"--gtest_list_tests"}, "");
    // The exception leaves the calling test, which gtest then reports as failed.
    if (!listing.exited_ok()) throw std::runtime_error(binary + " --gtest_list_tests: " + listing.describe());
    const std::string name = std::filesystem::path(binary).filename();
    std::vector<std::string> records;
    std::istringstream lines(listing.out);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const std::string item = line.substr(0, line.find("  #"));
        if (item[0] != ' ') {
            suite = item;  // "Suite." or "Prefix/Suite."
            continue;
        }
        // For example, in binary b, suite "EveryProgram/LostOutput." with test
        // "IsReportedWithNonZeroStatus/pelliter_ok" gives
        // "b__EveryProgram_LostOutput.IsReportedWithNonZeroStatus_pelliter_ok" once '/' becomes
        // '_'.
        std::string file = name + "__" + suite + item.substr(item.find_first_not_of(' '));
        for (char& c : file)
            if (c == '/') c = '_';
        records.push_back(file);
    }
    return records;
}

// What each role must have been shown to do.
const std::map<std::string, std::pair<Shown, const char*>> needed_by_role = {
    {"reference", {Shown::agrees, "agree with a brute force on a stress run"}},
    {"correct", {Shown::agrees, "agree with a brute force or the reference on a stress run"}},
    {"slow", {Shown::agrees, "agree with a brute force or the reference on a stress run"}},
    {"wrong", {Shown::caught, "be caught differing from a brute force or the reference on a stress run"}},
    {"partial", {Shown::agrees, "agree with a brute force on the special case it answers"}},
    {"generator", {Shown::in_case_table, "have its tests pinned in a case table"}},
};

TEST(RoleCoverage, EveryProgramIsTestedForItsRole) {
    std::ifstream list(TEST_BINARY_LIST);
    ASSERT_TRUE(list) << "cannot read " << TEST_BINARY_LIST;
    std::vector<std::string> missing;
    std::size_t expected = 0;
    // Each line of the list names one test binary; its listed tests are counted, and each test
    // lacking a record file in EVIDENCE_DIR is collected as missing.
    for (std::string binary; std::getline(list, binary);) {
        if (binary.empty()) continue;
        for (const std::string& record : expected_records(binary)) {
            ++expected;
            if (!std::filesystem::exists(std::string(EVIDENCE_DIR) + "/" + record)) missing.push_back(record);
        }
    }
    // Skipped rather than failed when any record is missing, because roles can only be judged from
    // a run of every test.
    if (!missing.empty())
        GTEST_SKIP() << missing.size() << " of " << expected
                     << " tests did not run in this test run (the first: " << missing.front()
                     << "); the role check needs the whole suite";

    std::map<std::string, std::set<Shown>> shown;
    // Each record file holds whitespace-separated pairs of program and kind. Pairs from all files
    // are merged per program, and words matching no shown_name are ignored.
    for (const auto& entry : std::filesystem::directory_iterator(EVIDENCE_DIR)) {
        std::ifstream records(entry.path());
        std::string program, what;
        // Reading stops when a pair cannot be completed, so a lone trailing word is dropped.
        while (records >> program >> what)
            for (Shown kind : {Shown::in_case_table, Shown::agrees, Shown::caught})
                if (what == shown_name(kind)) shown[program].insert(kind);
    }
    for (const ProgramInfo& program : manifest()) {
        // operator[] gives an empty set to a program with no records, so the checks below fail for
        // it instead of erroring.
        const std::set<Shown>& of_program = shown[program.name];
        // Every program, whatever its role, must have passed a case table.
        EXPECT_TRUE(of_program.count(Shown::in_case_table))
            << program.name << " (" << program.folder << ") passed no case table: add it to its problem's table";
        const auto found = needed_by_role.find(program.role);
        // An ASSERT stops the whole test, so programs after the first unknown role go unchecked.
        ASSERT_NE(found, needed_by_role.end()) << program.name << ": unknown role " << program.role;
        EXPECT_TRUE(of_program.count(found->second.first))
            << program.name << " is declared " << program.role << " and must " << found->second.second
            << "; no passing test showed that";
        // A passing test that catches an exact program contradicts its role, or its oracle is wrong.
        const bool exact = std::find(exact_roles.begin(), exact_roles.end(), program.role) != exact_roles.end();
        EXPECT_FALSE(exact && of_program.count(Shown::caught))
            << program.name << " is declared " << program.role << ", yet a passing test caught it differing";
    }
}

// The README's programs table: one row per program, with the role and entry shape of
// its add_solution line.
TEST(Manifest, ReadmeTableAgrees) {
    std::ifstream readme(README_FILE);
    ASSERT_TRUE(readme) << "cannot read " << README_FILE;
    const std::map<std::string, std::string> entry_text = {
        {"fast_io_entry", "`fast_io_entry`"}, {"untied_entry", "`untied_entry`"}, {"own_main", "own `main`"}};
    std::map<std::string, std::vector<std::string>> rows;  // program -> role, entry
    bool in_programs = false;
    for (std::string line; std::getline(readme, line);) {
        // Each "## " heading switches section, and only rows under exactly "## Programs" are read,
        // up to the next heading.
        if (line.rfind("## ", 0) == 0) in_programs = line == "## Programs";
        if (!in_programs || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        // The leading '|' is dropped before splitting, so the program name is the second cell, its
        // role the third and its entry the fourth.
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');) {
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            // Spaces are trimmed from both ends, and an all-space cell becomes "".
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        // The header row is skipped by its third cell reading "role". A separator row is stored
        // under its second cell and is never looked up. A repeated name keeps its last row.
        if (cells.size() >= 4 && cells[2] != "role") rows[cells[1]] = {cells[2], cells[3]};
    }
    for (const ProgramInfo& program : manifest()) {
        const auto row = rows.find(program.name);
        if (row == rows.end()) {
            ADD_FAILURE() << program.name << " has no row in the README's programs table";
            continue;
        }
        EXPECT_EQ(row->second[0], program.role)
            << program.name << ": the README says role " << row->second[0] << ", the manifest " << program.role;
        // at() throws for a shape outside the three listed, which ends the test with an exception
        // rather than a failed comparison.
        EXPECT_EQ(row->second[1], entry_text.at(program.shape))
            << program.name << ": the README says entry " << row->second[1] << ", the manifest " << program.shape;
    }
}

}  // namespace
