// Washes the sprite with a colour, as strongly as _StrongTintFade says.
uniform vec4 _StrongTintColor;
uniform float _StrongTintFade;

void main() {
  vec4 sprite = Sprite();
  result = mix(sprite, _StrongTintColor * sprite.a, _StrongTintFade);
}
