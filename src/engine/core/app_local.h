#pragma once

#include <memory>

namespace kestrum {

// The part of AppLocal that does not depend on the value's type.
class AppLocalBase {
 public:
  // Destroys every value, the youngest first. The Application calls this as it ends.
  static void ResetAll();

 protected:
  ~AppLocalBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;
};

// Class-wide state. The value is made on first use and destroyed with the Application, so a game
// that is launched again in the same process starts afresh. Main thread only.
//
//   static inline AppLocal<int> adsShown;
//
// A static Ref needs no such wrapper: its target dies with the Application.
template <class T>
class AppLocal final : public AppLocalBase {
 public:
  T& operator*() {
    if (!value) {
      value = std::make_unique<T>();
      Enlist();
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  void Reset() override { value.reset(); }

  std::unique_ptr<T> value;
};

// The running Application's one T.
template <class T>
T& AppState() {
  static AppLocal<T> state;
  return *state;
}

}  // namespace kestrum
