/*
 * Checks that saved preferences survive restarts, rival writers, full or read-only folders, damage
 * and kills. StoreCoins and StoredCoins each open a store of their own, so a number passed between
 * them has gone through the file. Meddle reaches the database behind the store's back,
 * KillWhileSaving ends a saving process at an awkward moment, and ReadOnly and FullDisk make
 * writes fail for as long as they live. A damaged file must end up under the name in `aside`;
 * after trouble that is not damage, that name must stay free.
 */
#include "engine/prefs/preference_store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/game_test.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

class PreferenceStoreTest : public GameTest {
 protected:
  void StoreCoins(int coins) const {
    PreferenceStore store(folder.Path());
    store.SetInt("coin", coins);
    ASSERT_TRUE(store.Save());
  }
  // The fallback of -1 tells a missing or unreadable value from a stored one.
  int StoredCoins() const { return PreferenceStore(folder.Path()).GetInt("coin", -1); }

  // Another program's hold on the file, for as long as the result is kept.
  auto Meddle(const char* sql) const {
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // A caller that drops the result closes the connection at once; one that keeps it also keeps
    // its locks.
    return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(other, sqlite3_close);
  }

  // Saves ever higher numbers under two keys in a child, and kills it some time after `saves`.
  // Returns the last number that the child reported as saved.
  int KillWhileSaving(int saves) const {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      PreferenceStore store(folder.Path());
      for (int n = store.GetInt("coin") + 1;; ++n) {
        store.SetInt("coin", n);
        // At 20,000 bytes the text spans several database pages, which gives a kill the chance to
        // land between two writes of one save.
        store.SetString("ledger", std::to_string(n) + std::string(20'000, ' '));
        // The number goes into the pipe after Save has succeeded, so the parent hears of finished
        // saves only. An exit by this path is not a signal and fails the check on the child's
        // status.
        if (!store.Save() || write(ends[1], &n, sizeof n) < 0) _exit(1);
      }
    }
    // While the parent held this end open, its read would wait forever after the child's death
    // instead of returning 0.
    close(ends[1]);
    int saved = 0;
    while (read(ends[0], &saved, sizeof saved) > 0) {
      // After the kill the counter goes below zero and the loop reads on, so numbers still in the
      // pipe count too. With `saves` at 3, a fourth save reported just before the kill is the one
      // returned.
      if (--saves != 0) continue;
      // Spreads the kills over half a millisecond in a repeatable way: 3 waits 111 microseconds,
      // 13 waits 481.
      usleep(static_cast<useconds_t>(saved * 37 % 500));
      kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return saved;
  }

  TempFolder folder;
  const fs::path file = folder.Path() / "preferences.db";
  const fs::path aside = folder.Path() / "preferences.db.damaged";
};

// Takes the right to write away, also from root.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path target) : folder(std::move(target)) {
    for (const auto& entry : fs::directory_iterator(folder))
      fs::permissions(entry, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    // Root passes over permission bits, so the process takes on another effective user. This comes
    // last, because that user could not change the modes above.
    if (getuid() == 0 && seteuid(65534) != 0) ADD_FAILURE();
  }
  ~ReadOnly() {
    // The real user id is still the old one, which allows the way back. It has to come before the
    // modes are restored, as only the owner or root may change them.
    if (seteuid(getuid()) != 0) ADD_FAILURE();
    fs::permissions(folder, fs::perms(0755));
    for (const auto& entry : fs::directory_iterator(folder))
      fs::permissions(entry, fs::perms(0644));
  }

 private:
  fs::path folder;
};

// No file takes another byte.
class FullDisk {
 public:
  explicit FullDisk(const fs::path&) {
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to zero; the hard one stays, so the destructor can raise the soft
    // limit again.
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
  }

 private:
  // Runs before the constructor's body. With the signal at its default, the first write over the
  // limit would end the process instead of returning an error.
  sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
};

TEST_F(PreferenceStoreTest, SavedValuesKeepTheirTypesAcrossRuns) {
  Prefs().SetInt("int", INT32_MIN);
  Prefs().SetFloat("float", 2.0f);
  Prefs().SetString("digits", "12");
  // The quote in the key would break a statement pasted together as text. The suffix s keeps the
  // zero byte and what follows it, four bytes in all.
  Prefs().SetString("it's", "a\0b\xff"s);
  Prefs().SetString("empty", "");
  Prefs().SetInt("gone", 1);
  Prefs().Save();
  Prefs().Delete("gone");
  Prefs().Save();
  Prefs().SetInt("unsaved", 1);
  Restart();

  EXPECT_EQ(Prefs().GetInt("int"), INT32_MIN);
  EXPECT_EQ(Prefs().GetFloat("float"), 2.0f);
  EXPECT_EQ(Prefs().GetString("it's"), "a\0b\xff"s);
  EXPECT_EQ(Prefs().GetString("empty", "fallback"), "");
  EXPECT_EQ(Prefs().GetString("digits"), "12");
  // Neither a string of digits nor a whole float passes for an int, and keys differ by case. A
  // value set without a later Save is lost.
  for (const char* key : {"digits", "float", "INT", "gone", "unsaved"}) {
    EXPECT_EQ(Prefs().GetInt(key, 7), 7) << key;
  }

  Prefs().DeleteAll();
  Prefs().SetInt("after", 1);
  Prefs().Save();
  Restart();
  EXPECT_FALSE(Prefs().Has("int"));
  EXPECT_TRUE(Prefs().Has("after"));
}

TEST_F(PreferenceStoreTest, ForeignValuesReadAsMissing) {
  for (const char* value : {"NULL", "x'00ff'", "1 << 40"}) {
    StoreCoins(5);
    // There is no WHERE, but coin is the only row. The last value, 1 << 40, is an integer too
    // large for 32 bits.
    Meddle(fmt::format("UPDATE preferences SET value = {}", value).c_str());
    EXPECT_EQ(StoredCoins(), -1) << value;
  }
}

TEST_F(PreferenceStoreTest, TwoCopiesOfTheGameKeepEachOthersKeys) {
  StoreCoins(1);
  PreferenceStore first(folder.Path());
  PreferenceStore second(folder.Path());
  first.SetInt("coin", 2);
  second.SetInt("heart", 3);
  EXPECT_TRUE(first.Save());
  // Both stores were opened while coin was 1. If the second wrote back all it had read, it would
  // undo the first one's 2.
  EXPECT_TRUE(second.Save());
  EXPECT_EQ(StoredCoins(), 2);
  EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("heart"), 3);
}

TEST_F(PreferenceStoreTest, ASaveThatFindsTheFileBusyIsTriedAgainAtExit) {
  StoreCoins(1);
  {
    auto lock = Meddle("BEGIN IMMEDIATE");
    PreferenceStore store(folder.Path());
    store.SetInt("coin", store.GetInt("coin") + 1);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("Can't save")));
    // The store is declared later and so destroyed first; without this line its last attempt would
    // still find the file locked.
    lock.reset();
  }
  EXPECT_EQ(StoredCoins(), 2);
  EXPECT_FALSE(fs::exists(aside));
}

TEST_F(PreferenceStoreTest, AFullOrReadOnlyFolderLosesNoProgress) {
  const auto check = [&]<class Trouble>(int coins) {
    std::optional<Trouble> trouble(folder.Path());
    PreferenceStore store(folder.Path());
    const int read = store.GetInt("coin");
    store.SetInt("coin", -5);
    const bool saved = store.Save();
    trouble.reset();
    // After a kill the file may hold one save more than was reported, so the value read can be
    // higher than `coins`.
    EXPECT_GE(read, coins);
    EXPECT_FALSE(saved);
    // Nothing is set again before this call: the store has to keep the change that it failed to
    // write.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(StoredCoins(), -5);
  };
  StoreCoins(10);
  check.operator()<ReadOnly>(10);
  StoreCoins(20);
  check.operator()<FullDisk>(20);
  // A kill leaves the newest values in the write-ahead log.
  check.operator()<ReadOnly>(KillWhileSaving(10));
  check.operator()<FullDisk>(KillWhileSaving(10));
  EXPECT_FALSE(fs::exists(aside));
}

TEST_F(PreferenceStoreTest, AFileThatCouldNotBeReadIsNotSavedOver) {
  StoreCoins(100);
  {
    fs::permissions(file, fs::perms::none);
    if (getuid() == 0 && seteuid(65534) != 0) FAIL();
    PreferenceStore store(folder.Path());
    ASSERT_EQ(seteuid(getuid()), 0);
    fs::permissions(file, fs::perms(0644));
    // The store could not read the 100, so this gives 0 + 1. Saving that would replace the
    // player's 100 with 1.
    store.SetInt("coin", store.GetInt("coin") + 1);
    EXPECT_FALSE(store.Save());
  }
  EXPECT_EQ(StoredCoins(), 100);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndReplaced) {
  const Action damages[] = {
      [&] { std::ofstream(file) << std::string(5000, 'x'); },
      [&] { fs::resize_file(file, 4096 + 10); },
      [&] { std::fstream(file).seekp(4096) << std::string(4096, '\xff'); },
      [&] { Meddle("DROP TABLE preferences; CREATE TABLE preferences (other)"); },
  };
  // The second and third damages leave the first 4096 bytes intact, so the start of the file looks
  // healthy; the fourth leaves a valid database with the wrong columns.
  for (const Action& damage : damages) {
    StoreCoins(5);
    damage();
    const auto bytes = ReadFile(file);
    Forget();
    StoreCoins(6);
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(StoredCoins(), 6);
    EXPECT_TRUE(ReadFile(aside) == bytes);
    fs::remove(aside);
  }
}

TEST_F(PreferenceStoreTest, AKillLeavesTheLastSaveOrTheOneUnderWayAndNeverAMixture) {
  // The longer rounds pass a checkpoint.
  for (const int saves : {1, 2, 3, 5, 8, 13, 40, 90, 140, 200}) {
    const int saved = KillWhileSaving(saves);
    const PreferenceStore store(folder.Path());
    // The higher number appears when the kill falls after the commit but before the report.
    EXPECT_THAT(store.GetInt("coin"), testing::AnyOf(saved, saved + 1));
    // The ledger text begins with its number, and stoi stops at the first space.
    EXPECT_EQ(std::stoi(store.GetString("ledger")), store.GetInt("coin"));
  }
  EXPECT_FALSE(fs::exists(aside));
}

}  // namespace
}  // namespace kestrum
