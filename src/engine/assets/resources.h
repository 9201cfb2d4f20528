#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace kestrum {

struct TextAsset {
  std::string name;
  std::string bytes;
};

// Shared, unchanging things by path: templates, tables, pictures, texts. Each is made on first use
// and kept for the run.
class Resources {
 public:
  // Replaces what was under that path. `make` may return null, for "not there".
  template <class T>
  static void Register(const std::string& path, std::function<std::shared_ptr<const T>()> make) {
    Store(path, typeid(T), std::move(make));
  }

  // Null when the path holds nothing, or something of another type.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Fetch(path, typeid(T)));
  }

 private:
  static void Store(const std::string& path, std::type_index type,
                    std::function<std::shared_ptr<const void>()> make);
  static std::shared_ptr<const void> Fetch(std::string_view path, std::type_index type);
};

}  // namespace kestrum
