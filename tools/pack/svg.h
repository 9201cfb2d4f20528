#pragma once

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pack/canvas.h"

namespace kestrum {

// An SVG file as XML.
class SvgDocument {
 public:
  explicit SvgDocument(const std::filesystem::path& file);

  pugi::xml_node Root() const { return xml.document_element(); }
  // The root's coordinates: its viewBox, or else its width and height.
  const Rect& ViewBox() const { return viewBox; }
  // The root's width and height in pixels, or else those of its viewBox.
  Vec2 Size() const { return size; }

  // `<g id="fox"> on line 12`
  std::string Describe(pugi::xml_node element) const;
  [[noreturn]] void Reject(pugi::xml_node element, std::string_view problem) const;
  void Warn(pugi::xml_node element, std::string_view problem) const;

  // The attribute's numbers, of which there must be `count`; none when it is absent.
  std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count) const;

 private:
  std::filesystem::path path;
  std::string text;
  pugi::xml_document xml;
  Rect viewBox;
  Vec2 size{0};
};

// Draws a document as it stood when the painter was made. Linked files are not read.
class SvgPainter {
 public:
  explicit SvgPainter(const SvgDocument& document);

  // Stretches the viewBox over `target`. With an id, draws only that element, where it belongs.
  // What lies outside the viewBox is drawn too, as far as the canvas's clip allows.
  void Paint(Canvas& canvas, const Rect& target, const std::string& id = {}) const;

 private:
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle;
};

// Without its namespace prefix.
std::string_view TagOf(pugi::xml_node element);
// Split at white space and commas.
std::vector<std::string> Words(std::string_view text);
// Throws std::invalid_argument unless the whole word is a number of a sane size.
float ParseNumber(std::string_view word);

}  // namespace kestrum
