void main() { result = color; }
