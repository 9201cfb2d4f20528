/*
 * Draws the same half-clear texture three times over the whole viewport. The constructor builds
 * the program and the texture once, and Draw sets the state it uses again on each call, because
 * the game's renderer may draw in the same context between two calls.
 */
#include "floor_scene.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace kestrum {
namespace {

constexpr int kQuads = 3;
constexpr int kTextureSide = 256;

// Makes the corners from gl_VertexID, so no vertex buffer is needed: ids 0 to 3 give uv (0,0),
// (1,0), (0,1) and (1,1), which become positions from -1 to 1.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

}  // namespace

FloorScene::FloorScene() : program(glCreateProgram()) {
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);

  // Four bytes per pixel, with colour and alpha alike at 128: white at about half opacity, its
  // colour already multiplied by its alpha.
  const std::vector<uint8_t> halfClear(kTextureSide * kTextureSide * 4, 128);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               halfClear.data());
  // The default filter expects mipmaps. Without them the texture would be incomplete and sample as
  // black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void FloorScene::Draw(int width, int height) const {
  glViewport(0, 0, width, height);
  // A scissor left on would also cut off the clear.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Adds the colour as it is, since it is already multiplied by alpha. Over black, the three quads
  // give about 0.5, 0.75 and 0.875.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (int i = 0; i < kQuads; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace kestrum
