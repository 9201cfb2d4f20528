#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"

namespace kestrum {

// Draws with OpenGL ES 3.0. Its context must be current from construction to destruction.
// Throws std::runtime_error when a shader or a texture can't be loaded.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Fills `viewport`, in the pixels of the current framebuffer, and blacks out the rest.
  void Draw(const DrawList& picture, const Rect& viewport);
  // What the first drawing of the texture at its full size would send, sent now.
  void Upload(Texture& texture) { Bind(texture, false); }

  // Draws off screen, at the picture's own size.
  Pixels Capture(const DrawList& picture);

 private:
  struct Uploaded {
    unsigned name = 0;
    int version = -1;
    bool lacksCopies = false;
  };

  void Use(const DrawList::Batch& batch, Vec2 screen, float zoom);
  unsigned Program(const std::string& fragmentFile);
  void Bind(Texture& texture, bool shrunk);
  void ForgetDeadTextures();

  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  // Reads only the full-size copy of a texture, which is much faster without a graphics card.
  unsigned fullSizeSampler = 0;
  std::map<std::string, unsigned> programs;
  std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> textures;
};

}  // namespace kestrum
