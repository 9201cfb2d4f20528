#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/render/pixels.h"

namespace kestrum {

// A picture that can be drawn. Its pixels are produced when it is first drawn and are not kept
// beside the renderer's copy; a game that never draws never decodes them.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Smaller copies are made by halving this many times. Sprites of an atlas need kGutter empty
  // pixels between them so as not to bleed into each other in the smallest.
  static constexpr int kHalvings = 2;
  static constexpr int kGutter = 8;

  // `produce` returns alpha as in a PNG, not premultiplied.
  Texture(int pixelWidth, int pixelHeight, std::function<Pixels()> produce);

  int Width() const { return width; }
  int Height() const { return height; }

  // Does the work of TakeLevels ahead of time. It may run on another thread, as long as nothing
  // else uses the texture meanwhile. Throws what `produce` throws, or when the size is wrong.
  void Prepare();
  // The same on a thread of its own, unless it has been done. TakeLevels waits for it.
  void PrepareInBackground();
  // Premultiplied, the full size first. A picture of one channel has no smaller copies.
  std::vector<Pixels> TakeLevels();
  // Frees what Prepare has made, for a texture that will not be drawn soon.
  void Forget() { levels.clear(); }
  // Known once it has been prepared.
  bool IsOpaque() const { return opaque; }

  // Says that `produce` would now return something else.
  void Invalidate() { ++version; }
  int Version() const { return version; }

 private:
  int width;
  int height;
  std::function<Pixels()> source;
  std::vector<Pixels> levels;
  int version = 0;
  bool opaque = false;
  bool taken = false;
  // Last, so that its thread has ended before the rest is destroyed.
  std::future<void> preparing;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace kestrum
