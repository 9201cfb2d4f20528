// Takes over from tint.frag and dissolves its light into glitter, behind a gleam that sweeps from the
// bottom left to the top right. Only colour changes: the sprite stays whole from start to end.
uniform vec4 _StrongTintColor;
uniform float _StrongTintFade;
uniform float _FullAlphaDissolveFade;

// The sweep ends early, since a level's last piece makes way for the animated picture at 0.8.
const float kSweepEnd = 0.8;
// As shares of the sprite's diagonal.
const float kGleam = 0.16;
const float kTrail = 0.5;
// In pixels.
const float kGlitterCell = 48.0;

vec3 Noise(vec2 cell) {
  return fract(sin(dot(cell, vec2(12.9898, 78.233)) + vec3(0.0, 1.7, 4.1)) * 43758.5453);
}

// One four-pointed star in each cell of the screen; `size` runs from 0 to 1.
float Glitter(float size) {
  vec2 place = gl_FragCoord.xy / kGlitterCell;
  vec3 noise = Noise(floor(place));
  vec2 away = sqrt(abs(fract(place) - 0.35 - 0.3 * noise.xy));
  float reach = 0.68 * sqrt(size * noise.z);
  return 1.0 - smoothstep(reach - 0.09, reach + 0.001, away.x + away.y + 0.001);
}

void main() {
  float front = mix(-kGleam, 1.0 + kTrail, min(_FullAlphaDissolveFade / kSweepEnd, 1.0));
  float behind = front - (extra.x + extra.y) / 2.0;

  float gleam = 1.0 - smoothstep(0.0, kGleam, abs(behind));
  float trail = smoothstep(0.0, kGleam, behind) - smoothstep(kGleam, kTrail, behind);
  float flash = _StrongTintFade * (1.0 - smoothstep(0.0, kTrail, behind));
  result = Lit(Sprite(), _StrongTintColor.rgb * flash + 0.55 * gleam + Glitter(trail));
}
