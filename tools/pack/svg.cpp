/*
 * Reads an SVG file as XML, works out its coordinates and its size in pixels, and draws it with
 * librsvg on a cairo canvas. SvgDocument keeps the file's text beside the parsed tree, because the
 * line numbers in its messages are counted from byte offsets into that text. Lists of numbers go
 * through Words and then ParseNumber, and a bad one ends in Reject. SvgPainter writes the tree out
 * again with an altered root, so that Paint can stretch it over a rectangle of the caller's
 * choice.
 */
#include "pack/svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/assets/json_field.h"
#include "engine/core/files.h"

namespace kestrum {
namespace {

constexpr double kDotsPerInch = 96;

// In pixels; nothing for a length that is absent or relative.
std::optional<float> Length(pugi::xml_attribute attribute) {
  // Pixels in one of each unit, at 96 to the inch: "72pt" gives 72 * 96 / 72 = 96, and so does
  // "1in".
  static constexpr std::pair<std::string_view, double> kUnits[] = {{"", 1},
                                                                   {"px", 1},
                                                                   {"in", kDotsPerInch},
                                                                   {"cm", kDotsPerInch / 2.54},
                                                                   {"mm", kDotsPerInch / 25.4},
                                                                   {"pt", kDotsPerInch / 72},
                                                                   {"pc", kDotsPerInch / 6}};
  char* unit = nullptr;
  const double number = std::strtod(attribute.value(), &unit);
  for (const auto& [name, pixels] : kUnits) {
    // What follows the number must be a unit's whole name, so "50%" and "2em" give nothing. An
    // absent attribute reads as 0 and fails the range test, as do NaN and infinity.
    if (name == unit && number > 0 && number < JsonField::kMaxNumber) return number * pixels;
  }
  return std::nullopt;
}

int LineAt(std::string_view text, ptrdiff_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void Check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error("can't draw the picture: " + message);
}

RsvgHandle* Open(const SvgDocument& document) {
  pugi::xml_document copy;
  pugi::xml_node root = copy.append_copy(document.Root());
  const Rect& box = document.ViewBox();
  // With its own width and height replaced and no aspect ratio to keep, the root fills whatever
  // viewport Paint passes. The viewBox is written out too, for a file that has only a width and a
  // height.
  const std::pair<const char*, std::string> fillTheTarget[] = {
      {"viewBox", fmt::format("{} {} {} {}", box.min.x, box.min.y, box.Width(), box.Height())},
      {"preserveAspectRatio", "none"},
      {"width", "100%"},
      {"height", "100%"}};
  for (const auto& [name, value] : fillTheTarget) {
    // Removed first, since an element may not carry the same attribute twice.
    root.remove_attribute(name);
    root.append_attribute(name) = value.c_str();
  }
  std::ostringstream stream;
  // Raw output adds no indentation that could end up in the drawing's text.
  copy.save(stream, "", pugi::format_raw);
  const std::string_view text = stream.view();

  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  Check(error);
  rsvg_handle_set_dpi(handle, kDotsPerInch);
  return handle;
}

}  // namespace

SvgDocument::SvgDocument(const std::filesystem::path& file) : path(file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(fmt::format("can't read {}; check the path", file.string()));
  text = std::move(*bytes);
  // The parser works on its own copy, so `text` stays as read and offsets into it hold good.
  const auto parsed =
      xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    throw std::runtime_error(fmt::format("{}: line {} is not well-formed XML: {}", file.string(),
                                         LineAt(text, parsed.offset), parsed.description()));
  }
  if (TagOf(Root()) != "svg") Reject(Root(), "is the root, which must be <svg>");

  const auto width = Length(Root().attribute("width"));
  const auto height = Length(Root().attribute("height"));
  if (width && height) viewBox.max = {*width, *height};
  // A viewBox replaces the box made from width and height, yet these still set the size:
  // width="200" height="100" viewBox="0 0 20 10" gives a box of 20 by 10 and a size of 200 by 100.
  if (const auto box = Numbers(Root(), "viewBox", 4); !box.empty()) {
    viewBox = Rect::FromSize({box[0], box[1]}, {box[2], box[3]});
  }
  if (viewBox.IsEmpty()) Reject(Root(), "has no size; give it a viewBox, or a width and a height");
  size = width && height ? Vec2(*width, *height) : viewBox.Size();
}

std::string SvgDocument::Describe(pugi::xml_node element) const {
  std::string tag(TagOf(element));
  for (const char* name : {"class", "id"}) {
    if (const auto attribute = element.attribute(name)) {
      tag += fmt::format(" {}=\"{}\"", name, attribute.value());
    }
  }
  return fmt::format("<{}> on line {}", tag, LineAt(text, element.offset_debug()));
}

void SvgDocument::Reject(pugi::xml_node element, std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {} {}", path.string(), Describe(element), problem));
}

void SvgDocument::Warn(pugi::xml_node element, std::string_view problem) const {
  fmt::print(stderr, "warning: {}: {} {}\n", path.string(), Describe(element), problem);
}

std::vector<float> SvgDocument::Numbers(pugi::xml_node element, const char* attribute,
                                        size_t count) const {
  // Absent and empty differ: an empty attribute has 0 words and is rejected.
  if (!element.attribute(attribute)) return {};
  const auto words = Words(element.attribute(attribute).value());
  if (words.size() != count) {
    Reject(element, fmt::format("needs {} number{} in {}", count, count > 1 ? "s" : "", attribute));
  }
  std::vector<float> numbers;
  try {
    for (const std::string& word : words) numbers.push_back(ParseNumber(word));
  } catch (const std::invalid_argument& error) {
    Reject(element, fmt::format("has a bad {}: {}", attribute, error.what()));
  }
  return numbers;
}

SvgPainter::SvgPainter(const SvgDocument& document) : handle(Open(document), g_object_unref) {}

void SvgPainter::Paint(Canvas& canvas, const Rect& target, const std::string& id) const {
  const RsvgRectangle viewport{0, 0, target.Width(), target.Height()};
  const std::string fragment = '#' + id;
  GError* error = nullptr;
  cairo_save(canvas.Pen());
  cairo_translate(canvas.Pen(), target.min.x, target.min.y);
  rsvg_handle_render_layer(handle.get(), canvas.Pen(), id.empty() ? nullptr : fragment.c_str(),
                           &viewport, &error);
  cairo_restore(canvas.Pen());
  // Checked only after cairo_restore, so that a failed drawing still leaves the canvas's transform
  // as it was.
  Check(error);
}

std::string_view TagOf(pugi::xml_node element) {
  const std::string_view name = element.name();
  // Without a colon, npos + 1 wraps to 0 and the whole name is kept. The view points into the
  // element's name, so it must not outlive the document.
  return name.substr(name.find(':') + 1);
}

std::vector<std::string> Words(std::string_view text) {
  constexpr std::string_view kSeparators = " \t\r\n,";
  std::vector<std::string> words;
  for (size_t end = 0;;) {
    const size_t start = text.find_first_not_of(kSeparators, end);
    if (start == std::string_view::npos) return words;
    // After the last word this is npos: substr stops at the end of the text, and the next search
    // finds nothing.
    end = text.find_first_of(kSeparators, start);
    words.emplace_back(text.substr(start, end - start));
  }
}

float ParseNumber(std::string_view word) {
  const char* const last = word.data() + word.size();
  float number = 0;
  // from_chars refuses a leading plus, so it is stepped over.
  const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, number);
  // The test of `end` turns away "12px", and NaN fails the comparison with the limit.
  if (error == std::errc() && end == last && std::abs(number) <= JsonField::kMaxNumber)
    return number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a usable number", word));
}

}  // namespace kestrum
