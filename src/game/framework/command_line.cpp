/*
 * Turns flags and environment variables into a CommandLine, hands it to the program's body and
 * turns the outcome into an exit code. RunProgram sets the default data folder, lets Describe bind
 * each flag to a field, parses, and then reads the ad settings, which come from the environment
 * alone. The parsers report bad text by throwing CLI::ValidationError, a kind of CLI::ParseError,
 * so flags and variables fail in the same way.
 */
#include "game/framework/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/host/machine.h"

namespace kestrum {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 4096;
constexpr size_t kAdKeyLength = 86;
constexpr size_t kAdUnitLength = 16;
// RunProgram returns 0 when the body returns normally, this when it throws, and 2 for a bad flag
// or variable.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

Vec2 ParseScreen(const std::string& text) {
  std::istringstream stream(text);
  int width = 0;
  int height = 0;
  char between = 0;
  // "1080x2400" reads as 1080, 'x' and 2400, and reading the last digits reaches the end of the
  // text. In "1080x2400px" the end is not reached, so it is refused, as is a number too large for
  // an int.
  const bool whole = stream >> width >> between >> height && stream.eof() && between == 'x';
  // Both limits are allowed: 240x4096 passes, 200x2400 fails on its smaller side and 1080x5000 on
  // its larger.
  if (!whole || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError(
        "--screen", fmt::format("give WxH, each from {} to {}, such as 1080x2400", kSmallestSide,
                                kLargestSide));
  }
  return {width, height};
}

Settings::Ads ParseAds(const std::string& text) {
  if (text == "fill") return Settings::Ads::Fill;
  if (text == "no-fill") return Settings::Ads::NoFill;
  if (text == "show-fails") return Settings::Ads::ShowFails;
  throw CLI::ValidationError("--ads", "give fill, no-fill or show-fails");
}

// "remote-config" gives KESTRUM_REMOTE_CONFIG.
std::string VariableFor(const std::string& flag) {
  std::string name = "KESTRUM_";
  for (const char letter : flag)
    name += letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
  return name;
}

// These have no flags, which other users of the machine could read. No error repeats a value.
void ReadAdSettings(Settings& settings) {
  const auto read = [](const char* variable, std::string& value, auto isValid, const char* form) {
    const char* text = std::getenv(variable);
    // An empty variable counts as unset, and the setting keeps its default.
    if (!text || !*text) return;
    value = text;
    // The value is already stored, but the throw ends RunProgram's work before the body could be
    // called with it.
    if (!isValid(value)) throw CLI::ValidationError(variable, fmt::format("give {}", form));
  };
  const auto isKey = [](const std::string& text) { return text.size() == kAdKeyLength; };
  const auto isUnit = [](const std::string& text) {
    return text.size() == kAdUnitLength && text.find_first_not_of("0123456789abcdef") == text.npos;
  };
  const auto isAny = [](const std::string&) { return true; };
  constexpr auto kUnitForm = "16 lower-case hexadecimal digits";
  read("KESTRUM_AD_SDK_KEY", settings.adSdkKey, isKey, "a key of 86 characters");
  read("KESTRUM_AD_UNIT_INTERSTITIAL", settings.interstitialUnit, isUnit, kUnitForm);
  read("KESTRUM_AD_UNIT_REWARDED", settings.rewardedUnit, isUnit, kUnitForm);
  read("KESTRUM_AD_UNIT_BANNER", settings.bannerUnit, isUnit, kUnitForm);
  // Any text that is not empty passes, so the form is never printed and can stay blank.
  read("KESTRUM_AD_UNIT_APP_OPEN", settings.appOpenUnit, isAny, "");
}

// The parser keeps references to the fields of `line`, which therefore has to stay in place until
// parsing is over.
void Describe(CLI::App& parser, Program program, CommandLine& line) {
  Settings& settings = line.settings;
  const auto option = [&](const char* flag, const char* argument, auto& value, const char* help) {
    parser.add_option(flag, value, help)->type_name(argument);
  };
  const auto parsed = [&](const char* flag, const char* argument, auto& value, auto parse,
                          const char* help) {
    // This runs later, during the parse, when the helper has returned. So `parse` is copied, while
    // `value` refers to the field itself.
    const auto store = [&value, parse](const std::string& text) { value = parse(text); };
    parser.add_option_function<std::string>(flag, store, help)->type_name(argument);
  };
  const auto toPath = [](const std::string& text) { return std::filesystem::path(text); };

  parsed("--data", "DIR", line.app.dataFolder, toPath,
         "Where preferences, the log and records are kept");
  parsed("--levels", "DIR", line.app.levelFolder, toPath, "The folder of level bundles");
  parsed("--screen", "WxH", line.screen, ParseScreen, "Another logical screen, such as 1080x2400");
  parsed("--ads", "fill|no-fill|show-fails", settings.ads, ParseAds, "How the built-in ads answer");
  option("--remote-config", "URL", settings.remoteConfig, "A JSON object of key to text");
  option("--server", "URL", settings.server, "The backend");
  option("--server-test", "URL", settings.serverTest, "The backend's test server");
  option("--sheet-host", "URL", settings.sheetHost, "Where spreadsheets are exported from");
  option("--ping-target", "IP", settings.pingTarget, "What the ping panel measures");
  // The game's parser does not know --seed, so giving it there is a usage error, and KESTRUM_SEED
  // is not read.
  if (program == Program::ScriptedPlayer) option("--seed", "N", line.seed, "The random seed");
  parser.add_flag("--showcase", settings.showcase, "Add the developer menu");
  parser.add_flag("--verbose", line.app.verbose, "Write the log to the terminal too");

  // This has to follow the options above, as it covers just those already added. CLI11 turns to
  // the variable when the flag is not on the command line, so a flag wins over its variable.
  for (CLI::Option* flag : parser.get_options()) {
    if (flag != parser.get_help_ptr()) flag->envname(VariableFor(flag->get_lnames().front()));
  }
  // Set after the loop, so --version gets no variable.
  parser.set_version_flag("--version", "Kestrum " KESTRUM_VERSION);
}

}  // namespace

int RunProgram(Program program, int argc, char** argv,
               const std::function<void(const CommandLine&)>& run) {
  const bool isGame = program == Program::Game;
  const std::string name = isGame ? "kestrum" : "kestrum-drive";
  CLI::App parser(isGame ? "A picture-assembly puzzle."
                         : "Plays Kestrum on virtual time, from one command a line.",
                  name);
  try {
    CommandLine line;
    // Set before the parse, so that --data or its variable can replace it.
    line.app.dataFolder = UserDataFolder() / "kestrum";
    Describe(parser, program, line);
    parser.parse(argc, argv);
    // Comes after the parse, so --help and --version work even when an ad variable is malformed.
    ReadAdSettings(line.settings);
    run(line);
    return 0;
  } catch (const CLI::Success& request) {
    // --help and --version end the parse by throwing CLI::Success. It is itself a ParseError, so
    // it has to be caught before that type. The parser prints the text and gives 0.
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    // Takes what is left, such as a failure in `run`. Something thrown that is not a
    // std::exception would pass through to the caller.
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return kFailed;
  }
}

}  // namespace kestrum
