#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace kestrum {

// A recipe for a node tree. `build` is given the new root, already named and under its parent.
struct Template {
  std::string name;
  std::function<void(Node& root)> build;
};

using TemplatePtr = std::shared_ptr<const Template>;

TemplatePtr MakeTemplate(std::string name, std::function<void(Node&)> build);

// Makes the template loadable from Resources; its name is the last part of the path.
void RegisterTemplate(const std::string& path, std::function<void(Node&)> build);

// Builds a copy, then runs its Created and Enabled hooks. Throws when there is no such template.
Node& Instantiate(const TemplatePtr& source, Node* parent = nullptr);
Node& Instantiate(std::string_view path, Node* parent = nullptr);

// The T on `node`; throws when it has none.
template <class T>
T& Require(const Node& node) {
  if (T* component = node.Get<T>()) return *component;
  throw std::logic_error(node.Path() + " needs a " + TypeName(typeid(T)) +
                         "; add it in its layout");
}

// Returns the T on the copy's root.
template <class T, class Source>
T& Instantiate(const Source& source, Node* parent = nullptr) {
  return Require<T>(Instantiate(source, parent));
}

}  // namespace kestrum
