#version 300 es
// Stands in front of every fragment shader. All colours are premultiplied.
precision highp float;

uniform sampler2D picture;

in vec2 uv;
// For a sprite, the place in it from (0, 0) to (1, 1); for a letter, x is the level of its edge.
in vec2 extra;
in vec4 color;

out vec4 result;

// The bias picks the larger of two copies of the texture, which keeps shrunken sprites crisp.
vec4 Sprite() { return texture(picture, uv, -0.4) * color; }

// Adds light to a colour and leaves its opacity as it is.
vec4 Lit(vec4 base, vec3 light) { return vec4(min(base.rgb + light * base.a, base.a), base.a); }

#line 1
