#pragma once

namespace kestrum {

// Owns a file or socket descriptor. False when the call that should have made it failed.
class Descriptor {
 public:
  explicit Descriptor(int opened) : number(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  explicit operator bool() const { return number >= 0; }
  int operator*() const { return number; }

 private:
  int number;
};

}  // namespace kestrum
