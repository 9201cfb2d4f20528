#version 300 es

uniform vec2 screen;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexExtra;
layout(location = 3) in vec4 vertexColor;

out vec2 uv;
out vec2 extra;
out vec4 color;

void main() {
  uv = vertexUv;
  extra = vertexExtra;
  color = vertexColor;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
