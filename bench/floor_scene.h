#pragma once

namespace kestrum {

// The least that a game like this could draw: three textured quads blended over the whole window.
// Its objects go with the context, which must be current.
class FloorScene {
 public:
  FloorScene();
  void Draw(int width, int height) const;

 private:
  unsigned program = 0;
  unsigned texture = 0;
};

}  // namespace kestrum
