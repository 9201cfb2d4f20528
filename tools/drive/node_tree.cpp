/*
 * Finds active nodes and describes them as JSON. Everything starts from a walk over the roots of
 * the loaded scenes that lists a parent before its children and skips whatever lies below an
 * inactive node. A search by path takes the first match in that order. The results are plain
 * pointers into the live scene, so they must not outlast the nodes.
 */
#include "drive/node_tree.h"

#include <nlohmann/json.hpp>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/stage.h"
#include "engine/ui/text.h"

namespace kestrum {
namespace {

void CollectActive(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsActive()) return;
  nodes.push_back(&node);
  for (Node& child : node.Children()) CollectActive(child, nodes);
}

// Hides the noise of single-precision arithmetic.
double Tidy(float value) { return std::round(value * 1000.0) / 1000; }

nlohmann::json Numbers(Vec4 values) {
  return {Tidy(values.x), Tidy(values.y), Tidy(values.z), Tidy(values.w)};
}

}  // namespace

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  for (Node& root : Scenes::Roots()) CollectActive(root, nodes);
  return nodes;
}

Node* FindActiveNode(std::string_view pathEnd) {
  // The slash in front of both sides lets only whole names match: "/Panel" is not the end of
  // "/Box/mainPanel", but it is of "/Panel", a root.
  const std::string wanted = std::string("/").append(pathEnd);
  for (Node* node : ActiveNodes()) {
    // The node's own name is compared first, so the full path is put together only for likely
    // nodes.
    if (pathEnd.ends_with(node->Name()) && ('/' + node->Path()).ends_with(wanted)) return node;
  }
  return nullptr;
}

// Path, name, components and rectangle are there for every node. The other members appear only
// with the component or value they come from, so a reader must expect them to be absent.
nlohmann::json DescribeNode(const Node& node) {
  const Rect rect = Stage::ScreenRect(node);
  nlohmann::json entry{{"path", node.Path()},
                       {"name", node.Name()},
                       {"components", nlohmann::json::array()},
                       {"rect", Numbers({rect.min, rect.Size()})}};
  for (const Component& component : node.Components()) {
    entry["components"].push_back(TypeName(typeid(component)));
  }
  if (const auto* graphic = node.Get<Graphic>()) {
    entry["color"] = Numbers(graphic->color);
    if (graphic->sorting) entry["order"] = graphic->sorting->order;
  }
  if (const auto* image = node.Get<Image>()) {
    if (image->sprite) entry["sprite"] = image->sprite->name;
    if (image->filled) entry["fill"] = Tidy(image->fillAmount);
  }
  if (const auto* renderer = node.Get<SpriteRenderer>(); renderer && renderer->GetSprite()) {
    entry["sprite"] = renderer->GetSprite()->name;
  }
  if (const auto* label = node.Get<Text>()) entry["text"] = label->text;
  if (const auto* control = node.Get<Control>()) entry["interactable"] = control->IsInteractable();
  // Replaces the order of a graphic on the same node, if it wrote one above.
  if (const auto* canvas = node.Get<Canvas>()) entry["order"] = canvas->sorting.order;
  return entry;
}

}  // namespace kestrum
