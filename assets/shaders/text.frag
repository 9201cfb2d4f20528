// The texture holds the distance to the letter's edge, so the edge is one pixel soft at any size.
void main() {
  float level = texture(picture, uv).r;
  float perPixel = max(length(vec2(dFdx(level), dFdy(level))), 1e-4);
  result = color * clamp((level - extra.x) / perPixel + 0.5, 0.0, 1.0);
}
