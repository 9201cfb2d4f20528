/*
 * Keeps preferences in one SQLite table, and decides what to do when the file is busy, read-only
 * or damaged. Load and Save get their connection from Connect; when Load can't use it,
 * ReadWithoutWriting is the second try. SQLite's failures travel as SqlError to the catch blocks,
 * where IsDamage chooses between MoveAside and leaving the file in place. Two flags carry over to
 * later calls: `unread` blocks saving, and `replaced` asks for a full write.
 */
#include "engine/prefs/preference_file.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/url.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;

// How long to wait for another copy of the game. A save happens in mid-frame.
constexpr int kLoadBusyLimitMs = 2000;
constexpr int kSaveBusyLimitMs = 50;

struct SqlError : std::runtime_error {
  SqlError(int result, const char* message) : std::runtime_error(message), code(result) {}

  // Anything else (busy, read-only, full) says nothing against the contents. Our statements are
  // fixed, so a plain error means that the tables are not ours.
  bool IsDamage() const {
    // Extended result codes are not switched on, so these plain codes are enough to compare with.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }

  int code;
};

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw SqlError(result, sqlite3_errmsg(connection));
}

class Statement {
 public:
  Statement(sqlite3* on, const char* sql) : connection(on) {
    // On failure SQLite leaves `statement` null, so nothing leaks although the destructor doesn't
    // run.
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  bool NextRow() {
    const int result = sqlite3_step(statement);
    Check(connection, result);
    return result == SQLITE_ROW;
  }

  // Binds the parameters from left to right to placeholders 1, 2 and so on. It is for statements
  // without result rows, which a single step completes. The reset lets the same statement be bound
  // and run again.
  template <class... Parameters>
  void Run(const Parameters&... parameters) {
    int index = 0;
    (Check(connection, Bind(++index, parameters)), ...);
    NextRow();
    sqlite3_reset(statement);
  }

  std::string Text(int column) const {
    // The text comes before its size, because fetching it may convert the value. Using the size
    // keeps zero bytes inside a string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
  }

  // Nothing for what the store can't have written.
  std::optional<PrefValue> Value(int column) const {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_TEXT) return Text(column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, column));
    const sqlite3_int64 number = sqlite3_column_int64(statement, column);
    // A number such as 5,000,000,000 is skipped; a plain cast would turn it into 705,032,704.
    if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
    return std::nullopt;
  }

 private:
  int Bind(int index, int value) { return sqlite3_bind_int(statement, index, value); }
  // Every float fits a double exactly, so the cast in Value gives the same number back.
  int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
  int Bind(int index, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must live until the step is over, as it does
    // within Run.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }

  sqlite3* connection;
  sqlite3_stmt* statement = nullptr;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// An error such as a forbidden folder counts as "may exist", so that Load doesn't take a hidden
// file for a missing one.
bool MayExist(const fs::path& path) {
  std::error_code error;
  return fs::status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

class PreferenceFile::Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can return a handle even when opening fails. It is owned before Check throws, and so
    // gets closed.
    connection.reset(opened);
    Check(opened, result);
  }

  sqlite3* Handle() const { return connection.get(); }

  void Execute(const char* sql) const {
    Check(Handle(), sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr));
  }

  // A commit then waits for no disk, and still outlives the process.
  void UseWriteAheadLog(int busyLimitMs) const {
    constexpr const char* kSql = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
    constexpr int kPauseMs = 5;
    // When two copies of the game make this switch at once, SQLite does not wait by itself.
    for (int waited = 0; waited < busyLimitMs; waited += kPauseMs) {
      const int result = sqlite3_exec(Handle(), kSql, nullptr, nullptr, nullptr);
      // Only a busy file is worth another try. With a limit of 50 ms there are ten tries, 5 ms
      // apart, and the one after the loop throws if the file is still busy.
      if (result != SQLITE_BUSY) return Check(Handle(), result);
      sqlite3_sleep(kPauseMs);
    }
    Execute(kSql);
  }

  PrefValues Read() const {
    Statement check(Handle(), "PRAGMA quick_check(1)");
    // A sound file gives the single row "ok". Anything else is thrown as corruption, so that the
    // caller moves the file aside.
    if (check.NextRow() && check.Text(0) != "ok") {
      throw SqlError(SQLITE_CORRUPT, "its pages do not agree");
    }
    PrefValues values;
    // Another copy of the game may be making the file at this moment.
    if (!Statement(Handle(), "SELECT 1 FROM sqlite_master").NextRow()) return values;
    Statement rows(Handle(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) {
      if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
  }

  void Write(const PrefValues& values, const PrefChanges& changes, bool everyValue) const {
    // Takes the write lock at once, so a busy file shows up here, before anything has changed.
    Execute("BEGIN IMMEDIATE");
    if (changes.cleared) Execute("DELETE FROM preferences");
    Statement put(Handle(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    for (const auto& entry : values) {
      // Unchanged keys are left alone, so values that another process saved under them survive.
      if (!everyValue && !changes.keys.contains(entry.first)) continue;
      std::visit([&](const auto& value) { put.Run(entry.first, value); }, entry.second);
    }
    // A changed key without a value was deleted. After setting "a" and deleting "b", `keys` holds
    // both and `values` only "a", so "b" is removed here.
    for (const std::string& key : changes.keys) {
      if (values.contains(key)) continue;
      Statement(Handle(), "DELETE FROM preferences WHERE key = ?").Run(key);
    }
    Execute("COMMIT");
  }

 private:
  // sqlite3_close refuses while statements are open, so a Statement must not outlive its Database.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

PreferenceFile::PreferenceFile(fs::path file) : path(std::move(file)) {}

PreferenceFile::~PreferenceFile() = default;

PrefValues PreferenceFile::Load() {
  try {
    Connect(kLoadBusyLimitMs);
    return database->Read();
  } catch (const SqlError& error) {
    if (error.IsDamage()) {
      MoveAside(error.what());
      return {};
    }
    // Connect may have succeeded before Read failed. Dropping the connection makes the next save
    // open a new one.
    database.reset();
    Log::Warning("Can't open {} for writing: {}", path.string(), error.what());
  }
  try {
    if (MayExist(path)) return ReadWithoutWriting();
  } catch (const SqlError& error) {
    Log::Error("Can't read {}: {}", path.string(), error.what());
    unread = true;
  }
  return {};
}

bool PreferenceFile::Save(const PrefValues& values, const PrefChanges& changes) {
  if (unread) {
    Log::Error("Not saving over {}, which could not be read; make it readable and start again",
               path.string());
    return false;
  }
  // A second round fills the file that replaces a damaged one.
  for (int round = 0; round < 2; ++round) {
    try {
      if (!database) Connect(kSaveBusyLimitMs);
      // A connection left by Load still has the long limit, which would hold up a frame for 2 s.
      sqlite3_busy_timeout(database->Handle(), kSaveBusyLimitMs);
      // `changes` has only what differs from the old file, so a new file needs every value.
      // `replaced` is cleared only after the commit, and a failed save keeps it.
      database->Write(values, changes, replaced);
      replaced = false;
      return true;
    } catch (const SqlError& error) {
      if (error.IsDamage()) {
        MoveAside(error.what());
        continue;
      }
      // Fails, harmlessly, when no transaction is left open.
      if (database) sqlite3_exec(database->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      Log::Error("Can't save {}: {}. The next save tries again", path.string(), error.what());
      break;
    }
  }
  return false;
}

void PreferenceFile::Connect(int busyLimitMs) {
  auto opened =
      std::make_unique<Database>(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  opened->UseWriteAheadLog(busyLimitMs);
  sqlite3_busy_timeout(opened->Handle(), busyLimitMs);
  // `value` has no declared type, so SQLite stores what was bound: 1.0 stays a float and "1" stays
  // text. Value relies on that.
  opened->Execute(
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // SQLite settles for reading when it may not write, and would stay that way.
  if (sqlite3_db_readonly(opened->Handle(), "main") != 0) {
    throw SqlError(SQLITE_READONLY, "the file is read-only");
  }
  // Set last, so a connection in `database` has passed every step above.
  database = std::move(opened);
}

// An ordinary reader has to write the log's index beside the file. These two ways don't: one keeps
// the index in memory, and the other knows that there is no log.
PrefValues PreferenceFile::ReadWithoutWriting() const {
  const char* way = MayExist(WithSuffix(path, "-wal")) ? "vfs=unix-none" : "immutable=1";
  // A question mark or # in the path would end the file name within this address, so it is
  // escaped.
  const Database reader(fmt::format("file:{}?{}", PercentEncode(path.string()), way),
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  // Otherwise closing could copy the log into the file and delete it.
  sqlite3_db_config(reader.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  reader.Execute("PRAGMA locking_mode = EXCLUSIVE");
  return reader.Read();
}

void PreferenceFile::MoveAside(std::string_view damage) {
  // The connection has to be closed before its files are renamed.
  database.reset();
  replaced = true;
  std::error_code error;
  fs::path aside = WithSuffix(path, ".damaged");
  // Takes the first free name: .damaged, then .damaged2, .damaged3 and so on.
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = WithSuffix(path, fmt::format(".damaged{}", copy));
  }
  fs::rename(path, aside, error);
  if (error) {
    Log::Error("{} is damaged ({}) and can't be moved aside: {}. Remove it", path.string(), damage,
               error.message());
    return;
  }
  // The log belongs to the old pages and must not be left beside the new file. If there is none,
  // the error is ignored.
  fs::rename(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"), error);
  fs::remove(WithSuffix(path, "-shm"), error);
  Log::Error("{} is damaged ({}); moved it to {} and started a new one", path.string(), damage,
             aside.filename().string());
}

}  // namespace kestrum
