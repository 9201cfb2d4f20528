/*
 * Reads commands line by line, carries each out against a virtual game and writes one line of JSON
 * in reply. RunScript owns an Interpreter, whose Answer takes the first word through Arguments and
 * hands the rest to the method for that command. What the game says and does gathers in the
 * transcript and the host until a drain empties them. The first valid step launches the game, so
 * preferences set before it are in place by then. A BadCommand becomes an error answer; other
 * exceptions leave RunScript and end the run.
 */
#include "drive/script.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <utility>

#include "drive/node_tree.h"
#include "drive/virtual_game.h"
#include "engine/core/strings.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace kestrum {
namespace {

// Ordered, because the order of an event's parameters counts.
using json = nlohmann::ordered_json;
using Kind = InputEvent::Kind;

constexpr double kLongestStep = 1e6;

// The command is at fault; the run goes on.
struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Arguments {
 public:
  explicit Arguments(const std::string& line) : stream(line) {}

  template <class T>
  T Next(std::string_view what) {
    // A missing word and a malformed one fail alike. For a number, 2s reads as 2 and leaves the s
    // for End to refuse.
    T value{};
    if (!(stream >> value)) throw BadCommand(fmt::format("expected {}", what));
    return value;
  }
  Vec2 Point() { return Vec2{Next<float>("X"), Next<float>("Y")}; }
  std::string Rest() {
    std::string rest;
    std::getline(stream, rest);
    return std::string(Trim(rest));
  }
  void End() {
    if (const std::string rest = Rest(); !rest.empty()) throw BadCommand("unexpected " + rest);
  }

 private:
  std::istringstream stream;
};

// Goes by how the text parses: 1.0 is stored as a float, 1 as an integer, true as 1. Text that
// isn't JSON gives a discarded value, which matches no case and ends in the throw.
PreferenceStore::Value ToPreference(const std::string& text) {
  const json value = json::parse(text, nullptr, false);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number_float()) return value.get<float>();
  // An integer that doesn't fit changes in the narrowing and fails the comparison: 3000000000
  // becomes -1294967296.
  if (value.is_number() && value.get<double>() == value.get<int32_t>()) return value.get<int32_t>();
  throw BadCommand("a preference is a 32-bit integer, a float or a quoted text");
}

json Take(std::vector<JournalEntry>& entries) {
  json list = json::array();
  // The exchange empties the journal before the loop starts, so each entry is answered once.
  for (const JournalEntry& entry : std::exchange(entries, {})) list.push_back(entry.ToJson());
  return list;
}

class Interpreter {
 public:
  explicit Interpreter(const CommandLine& line)
      : host(line.screen), game(host, line.app, transcript), settings(line.settings) {
    host.seed = line.seed;
  }

  json Answer(const std::string& line) {
    Arguments arguments(line);
    const auto command = arguments.Next<std::string>("a command");
    if (command == "step") return Step(arguments);
    if (command == "down") return Send({Kind::PointerDown, arguments.Point()}, arguments);
    if (command == "move") return Send({Kind::PointerMove, arguments.Point()}, arguments);
    if (command == "up") return Send({Kind::PointerUp}, arguments);
    if (command == "key") return PressKey(arguments.Rest());
    if (command == "tree") return Tree();
    if (command == "pref") return Preference(arguments);
    if (command == "drain") return Drain();
    if (command == "online") return SetOnline(arguments.Rest());
    if (command == "shot") return Shot(arguments.Rest());
    throw BadCommand("unknown command " + command);
  }

 private:
  json Step(Arguments& arguments) {
    const auto seconds = arguments.Next<double>("SECONDS");
    arguments.End();
    // Checked before the launch, so a refused step doesn't start the game.
    if (seconds < 0 || seconds > kLongestStep) throw BadCommand("SECONDS is out of range");
    if (!game.IsLaunched()) game.Launch(settings);
    game.Step(seconds);
    return {{"scene", Scenes::Current()}, {"timeScale", Time::Scale()}, {"quit", game.HasQuit()}};
  }

  json Send(InputEvent event, Arguments& arguments) {
    arguments.End();
    host.Send(std::move(event));
    return json::object();
  }

  json PressKey(const std::string& name) {
    if (name.empty()) throw BadCommand("expected NAME");
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw BadCommand("the keys are Space, Escape, Enter, Backspace and V");
    host.Send({.kind = Kind::KeyDown, .key = *key});
    host.Send({.kind = Kind::KeyUp, .key = *key});
    return json::object();
  }

  static json Tree() {
    json nodes = json::array();
    for (const Node* node : ActiveNodes()) nodes.emplace_back(DescribeNode(*node));
    return {{"nodes", std::move(nodes)}};
  }

  static json Preference(Arguments& arguments) {
    const auto key = arguments.Next<std::string>("KEY");
    if (const std::string text = arguments.Rest(); !text.empty()) {
      // Bare null deletes the preference; "null" in quotes is stored as text.
      if (text == "null") {
        Prefs().Delete(key);
      } else {
        // ToPreference throws before Set is reached, so a faulty value leaves the stored one as it
        // was.
        Prefs().Set(key, ToPreference(text));
      }
      Prefs().Save();
    }
    // Reads back what the store now holds, so true answers 1 and a deleted key answers null.
    const auto* value = Prefs().Find(key);
    return {{"value",
             value ? std::visit([](const auto& held) { return json(held); }, *value) : json()}};
  }

  json Drain() {
    // Every key is there even when its list is empty. Entries are taken out, so the next drain
    // reports what came after this one.
    json answer{{"log", json::array()},
                {"sounds", std::exchange(transcript.sounds, {})},
                {"haptics", json::array()},
                {"analytics", Take(transcript.analytics)},
                {"attribution", Take(transcript.attribution)}};
    for (const LogLine& line : transcript.TakeLines()) {
      answer["log"].push_back({{"level", ToString(line.level)}, {"text", line.text}});
    }
    for (const Impact impact : std::exchange(host.impacts, {})) {
      answer["haptics"].push_back(impact == Impact::Heavy ? "heavy" : "medium");
    }
    return answer;
  }

  json SetOnline(const std::string& state) {
    if (state != "on" && state != "off") throw BadCommand("expected on or off");
    host.online = state == "on";
    return json::object();
  }

  json Shot(const std::string& file) {
    if (file.empty()) throw BadCommand("expected FILE");
    try {
      return {{"drawCalls", game.Shot(file)}};
    } catch (const std::runtime_error& error) {
      // Turned into a BadCommand so that a failed picture is answered and the run goes on.
      throw BadCommand(error.what());
    }
  }

  // The game holds references to the transcript and the host, so both stand before it and are
  // destroyed after it.
  Transcript transcript;
  VirtualHost host;
  VirtualGame game;
  Settings settings;
};

}  // namespace

void RunScript(const CommandLine& line, std::istream& commands, std::ostream& answers) {
  Interpreter interpreter(line);
  for (std::string command; std::getline(commands, command);) {
    json answer;
    try {
      answer = interpreter.Answer(command);
    } catch (const BadCommand& error) {
      answer = {{"error", error.what()}};
    }
    // No indentation keeps the answer to one line, and invalid UTF-8 is replaced because dump
    // would otherwise throw. The flush lets a program that waits for the answer have it before it
    // sends more.
    answers << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
  }
}

}  // namespace kestrum
