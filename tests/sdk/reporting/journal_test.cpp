/*
 * Checks the journal by the files it leaves in the test's data folder: their exact text, the split
 * into two bounded files, and the warnings when a write can't succeed.
 */
#include "sdk/reporting/journal.h"

#include "engine/core/files.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;
using JournalTest = GameTest;

TEST_F(JournalTest, EachEntryIsOneLineOfJsonAcrossRuns) {
  Journal("notes").Add({"first", {{"z", "two\nlines\xff"}, {"a", 0.5}}});
  Restart();
  Journal("notes").Add({"second"});
  // The byte 0xff is not valid UTF-8 and comes back as U+FFFD, while the line break stays escaped,
  // so the entry still fills one line.
  EXPECT_EQ(ReadFile(data.Path() / "notes.jsonl"),
            R"({"name":"first","params":{"z":"two\nlines�","a":0.5},"unixMs":1705294800000}
{"name":"second","params":{},"unixMs":1705294800000}
)");
}

TEST_F(JournalTest, KeepsTheNewestEntriesInTwoBoundedFiles) {
  Journal journal("notes");
  // Two entries fit into a file, but three thirds plus the JSON around them don't. So the seven
  // entries fall into 0-1, 2-3, 4-5 and 6, and only the last two groups remain.
  const std::string filler(Journal::kMaxFileSize / 3, 'x');
  for (int i = 0; i < 7; ++i) journal.Add({std::to_string(i), {{"filler", filler}}});
  for (const auto& [file, first] : {std::pair{"notes.1.jsonl", "4"}, {"notes.jsonl", "6"}}) {
    const std::string text = ReadFile(data.Path() / file).value_or("");
    EXPECT_LE(text.size(), Journal::kMaxFileSize);
    EXPECT_TRUE(text.starts_with(fmt::format(R"({{"name":"{}")", first))) << file;
  }
}

TEST_F(JournalTest, AFullDiskOrAnUnwritableFileCostsOneWarning) {
  // /dev/full can be opened but refuses every write, whereas a directory can't be opened for
  // writing at all.
  fs::create_symlink("/dev/full", data.Path() / "full.jsonl");
  fs::create_directory(data.Path() / "blocked.jsonl");
  for (const char* name : {"full", "blocked"}) {
    Journal journal(name);
    journal.Add({"first"});
    journal.Add({"second"});
    EXPECT_EQ(Logged(LogLevel::Warning).size(), 1u) << name;
    Forget();
  }
}

}  // namespace
}  // namespace kestrum
