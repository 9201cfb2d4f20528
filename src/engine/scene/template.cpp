/*
 * Makes node trees from recipes, given directly or looked up by path in Resources. The path form
 * of Instantiate ends in the pointer form, which creates the root and fills it inside
 * World::Build.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/app_local.h"
#include "engine/scene/world.h"

namespace kestrum {

TemplatePtr MakeTemplate(std::string name, std::function<void(Node&)> build) {
  return std::make_shared<Template>(Template{std::move(name), std::move(build)});
}

void RegisterTemplate(const std::string& path, std::function<void(Node&)> build) {
  // "ui/Button" gives "Button". Without a slash, rfind gives npos, which plus 1 wraps to 0, so the
  // whole path is the name.
  Resources::Register<Template>(
      path, [name = path.substr(path.rfind('/') + 1), build = std::move(build)] {
        return MakeTemplate(name, build);
      });
}

Node& Instantiate(const TemplatePtr& source, Node* parent) {
  if (!source) throw std::logic_error("the template to copy is unset; set it in the layout");
  Node& root = Node::Create(source->name, parent);
  try {
    // Holds the hooks back until the whole tree stands, or until an enclosing build has returned.
    AppState<World>().Build([&] { source->build(root); });
  } catch (...) {
    // Takes the half-built root out again before the caller sees the exception.
    root.DestroyNow();
    throw;
  }
  return root;
}

Node& Instantiate(std::string_view path, Node* parent) {
  const TemplatePtr source = Resources::Load<Template>(path);
  if (!source) throw std::logic_error(fmt::format("no template is registered as \"{}\"", path));
  return Instantiate(source, parent);
}

}  // namespace kestrum
