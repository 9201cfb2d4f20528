void main() { result = Sprite(); }
