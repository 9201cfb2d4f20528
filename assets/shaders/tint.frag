// Lights the sprite up with a colour, as strongly as _StrongTintFade says.
uniform vec4 _StrongTintColor;
uniform float _StrongTintFade;

void main() { result = Lit(Sprite(), _StrongTintColor.rgb * _StrongTintFade); }
