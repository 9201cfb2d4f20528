/*
 * Runs one of four commands, each of which turns an input path into one output file or a folder of
 * them. The command's callback runs while the arguments are parsed; it calls the matching pack
 * function and hands the bytes to Write. Usage errors end inside Run with CLI11's exit code, while
 * other exceptions reach main, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

#include "pack/commands.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;

// The file is either whole or as it was.
void Write(const fs::path& file, const std::string& contents) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream << contents;
  // Closing flushes what is still buffered, so a full disk may show only here; the stream is
  // tested after it.
  stream.close();
  std::error_code error;
  if (stream) fs::rename(partial, file, error);
  if (stream && !error) return;
  // Passing the error code keeps a failed removal from throwing in place of the message below.
  fs::remove(partial, error);
  throw std::runtime_error(
      fmt::format("can't write {}; check the path and the free space", file.string()));
}

// "level_7" holds "Level_7".
std::string ObjectName(const fs::path& bundle) {
  std::string name = bundle.filename();
  if (name.empty()) throw std::runtime_error("OUT is a folder; name the file, as in level_1");
  // toupper is undefined for a negative char, hence the cast.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

int Run(int argc, char** argv) {
  CLI::App app("Turns Kestrum's SVG pictures into what the game loads.", "kestrum-pack");
  app.require_subcommand(1);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("kestrum-pack: {}; see --help\n", error.what());
  });
  fs::path in;
  fs::path out;
  // The commands share in and out by reference: parsing fills them before the callback runs, and
  // exactly one subcommand is accepted.
  const auto add = [&](const char* name, const char* help, const char* inName, const char* outName,
                       std::function<void()> run) {
    CLI::App* command = app.add_subcommand(name, help)->callback(std::move(run));
    command->add_option(inName, in)->required();
    command->add_option(outName, out)->required();
  };
  add("level", "Pack a picture into a bundle; name OUT level_N", "IN.svg", "OUT",
      [&] { Write(out, PackLevel(in, ObjectName(out))); });
  add("preview", "Check a picture and draw its layers, pieces and motion", "IN.svg", "OUT.png",
      [&] { Write(out, DrawPreview(in)); });
  add("thumbnail", "Draw a finished picture small", "IN.svg", "OUT.png",
      [&] { Write(out, DrawThumbnail(in)); });
  add("ui", "Pack a folder of SVG sprites into atlas pages and an index", "IN_DIR", "OUT_DIR", [&] {
    for (const auto& [name, contents] : PackUi(in)) Write(out / name, contents);
  });
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  try {
    return kestrum::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrum-pack: {}\n", error.what());
    return 1;
  }
}
