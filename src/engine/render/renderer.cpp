/*
 * Draws a DrawList with OpenGL ES 3, refilling one vertex buffer for each batch. Draw clears the
 * target, then sets each batch's scissor and lets Use choose its texture, sampler, blending,
 * program and uniforms before the triangles go out. Programs are kept by file name and textures by
 * weak pointer, and both are made at first use. Every method needs the GL context current and
 * relies on the bindings that the constructor leaves.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace kestrum {
namespace {

const std::string kSolidShader = "solid.frag";
const std::string kSpriteShader = "sprite.frag";
const std::string kTextShader = "text.frag";

// Up to this, the bias in prelude.glsl picks the full-size copy anyway.
constexpr float kFullSizeShrink = 1.85f;

void AttachShader(GLuint program, GLenum stage, const std::string& file) {
  std::string source = Assets::Read("shaders/" + file);
  if (stage == GL_FRAGMENT_SHADER) source.insert(0, Assets::Read("shaders/prelude.glsl"));
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while attached, so its status can still be read, and
  // it goes with the program.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[512] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, message));
}

void Scissor(const Rect& pixels) {
  // Rounding both edges, not the size, lets clips that share an edge meet exactly: 10.4 to 20.6
  // becomes 10 to 21.
  const glm::ivec2 min = glm::round(pixels.min);
  const glm::ivec2 size = glm::ivec2(glm::round(pixels.max)) - min;
  glScissor(min.x, min.y, size.x, size.y);
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT: how GL takes offsets.
  };
  attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 2, GL_FLOAT, offsetof(Vertex, extra));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  // While bound, a sampler overrides the texture's own filters. This one has no mipmap filter, so
  // it reads the full-size copy alone.
  glGenSamplers(1, &fullSizeSampler);
  glSamplerParameteri(fullSizeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(fullSizeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(fullSizeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Rows are packed. By default GL expects each to start at a multiple of 4 bytes and would
  // misread a grey picture 46 wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
  for (const auto& [texture, uploaded] : textures) glDeleteTextures(1, &uploaded.name);
  for (const auto& [file, program] : programs) glDeleteProgram(program);
  glDeleteSamplers(1, &fullSizeSampler);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void Renderer::Draw(const DrawList& picture, const Rect& viewport) {
  ForgetDeadTextures();
  const glm::ivec2 corner = viewport.min;
  const glm::ivec2 size = viewport.Size();
  glViewport(corner.x, corner.y, size.x, size.y);
  // glClear obeys the scissor, so that is switched off to blacken what lies around the viewport
  // too.
  glDisable(GL_SCISSOR_TEST);
  ClearTo(kBlack);
  glEnable(GL_SCISSOR_TEST);
  if (picture.background != kBlack) {
    Scissor(viewport);
    ClearTo(picture.background);
  }

  for (const DrawList::Batch& batch : picture.Batches()) {
    const Rect& clip = batch.style.clip;
    // Clips are in the picture's pixels, the scissor in the target's: 960 of 1920 is 0.5, which
    // becomes the middle of the viewport.
    Scissor({viewport.At(clip.min / picture.screen), viewport.At(clip.max / picture.screen)});
    Use(batch, picture.screen, viewport.Width() / picture.screen.x);
    // New storage for each batch leaves the vertices of earlier draws alone while the GPU may
    // still be reading them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
  }
}

Pixels Renderer::Capture(const DrawList& picture) {
  const glm::ivec2 size = picture.screen;
  GLuint framebuffer = 0;
  GLuint surface = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &surface);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, surface);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface);

  Draw(picture, {Vec2(0), picture.screen});
  Pixels pixels = BlankPixels(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  // GL gives the bottom row first, while Pixels starts at the top. With an odd height such as 1081
  // the middle row, 540, stays put.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels.At(0, y), pixels.At(0, y + 1), pixels.At(0, size.y - 1 - y));
  }

  glDeleteRenderbuffers(1, &surface);
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

void Renderer::Use(const DrawList::Batch& batch, Vec2 screen, float zoom) {
  const DrawList::Style& style = batch.style;
  // `shrink` counts texels per picture pixel, and zoom carries that over to target pixels: at a
  // zoom of 0.5 the limit is 0.925, so a shrink of 1.2 uses the smaller copies.
  const bool shrunk = batch.shrink >= kFullSizeShrink * zoom;
  const std::string* file = &kSolidShader;
  if (style.texture) {
    Bind(*style.texture, shrunk);
    file = style.isText ? &kTextShader : &kSpriteShader;
    if (style.material) file = &style.material->GetShader()->file;
  }
  glBindSampler(0, shrunk ? 0 : fullSizeSampler);
  // A material's shader may return any alpha, so its batches are blended whatever the texture.
  const bool opaque =
      !batch.translucent && !style.material && (!style.texture || style.texture->IsOpaque());
  (opaque ? glDisable : glEnable)(GL_BLEND);

  const GLuint program = Program(*file);
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
  if (!style.material) return;
  for (const auto& [property, value] : style.material->Values()) {
    // A name the program doesn't use gives -1, which glUniform ignores. Textures match neither
    // type below and aren't sent.
    const GLint place = glGetUniformLocation(program, NameOf(property).c_str());
    if (const auto* number = std::get_if<float>(&value)) glUniform1f(place, *number);
    if (const auto* color = std::get_if<Color>(&value)) glUniform4fv(place, 1, &color->r);
  }
}

unsigned Renderer::Program(const std::string& fragmentFile) {
  if (const auto found = programs.find(fragmentFile); found != programs.end()) return found->second;
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, "quad.vert");
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentFile);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the shader " + fragmentFile + " does not fit quad.vert");
  return programs[fragmentFile] = program;
}

void Renderer::Bind(Texture& texture, bool shrunk) {
  // The weak key doesn't keep the texture alive, and a new texture at the same address can't be
  // taken for the old one.
  Uploaded& uploaded = textures[texture.weak_from_this()];
  if (uploaded.name == 0) glGenTextures(1, &uploaded.name);
  glBindTexture(GL_TEXTURE_2D, uploaded.name);
  // Uploads again for a new version, or when an opaque texture sent at full size only is now
  // shrunk. Binding comes first, as the draw needs it either way.
  if (uploaded.version == texture.Version() && !(shrunk && uploaded.lacksCopies)) return;

  std::vector<Pixels> levels = texture.TakeLevels();
  uploaded.version = texture.Version();
  // An opaque texture is a background, which keeps its size until the window changes.
  uploaded.lacksCopies = texture.IsOpaque() && !shrunk;
  if (uploaded.lacksCopies) levels.resize(1);

  const int count = static_cast<int>(levels.size());
  // Without this limit a mipmap filter would expect copies down to 1x1, and a shorter chain would
  // count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1);
  // The filter tells the driver whether to make room for smaller copies.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  for (int i = 0; i < count; ++i) {
    const bool grey = levels[i].channels == 1;
    glTexImage2D(GL_TEXTURE_2D, i, grey ? GL_R8 : GL_RGBA8, levels[i].width, levels[i].height, 0,
                 grey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, levels[i].bytes.data());
  }
}

void Renderer::ForgetDeadTextures() {
  std::erase_if(textures, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    // The entry holds the only record of the GL name, so the texture is deleted before the entry
    // goes.
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

}  // namespace kestrum
