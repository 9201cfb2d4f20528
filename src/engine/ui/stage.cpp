#include "engine/ui/stage.h"

#include <algorithm>
#include <tuple>

#include "engine/core/app_local.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace kestrum {
namespace {

struct Item {
  // One of the two is set; a collider only in a hit test.
  const Graphic* graphic;
  const Collider2D* collider;
  DrawState state;
  size_t sequence;

  auto Depth() const { return std::tie(state.overlay, state.sorting, sequence); }
  Node& GetNode() const { return graphic ? graphic->GetNode() : collider->GetNode(); }
  bool Contains(Vec2 local) const {
    return graphic ? graphic->Contains(local) : collider->Contains(local);
  }
};

AppLocal<std::vector<Item>> items;
AppLocal<DrawList> picture;

DrawState WorldState() {
  DrawState state;
  state.clip = {Vec2(0), Host::Current().ScreenSize()};
  if (const Ref<Camera> camera = Camera::Main()) state.worldToScreen = camera->WorldToScreen();
  return state;
}

void ApplyModifiers(const Node& node, DrawState& state) {
  for (const Component& component : node.Components()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(&component);
    if (modifier && component.IsEnabled()) modifier->Modify(state);
  }
}

Mat4 LocalToScreen(const Node& node) {
  const auto inherit = [](const auto& self, const Node& from) -> DrawState {
    DrawState state = from.Parent() ? self(self, *from.Parent()) : WorldState();
    ApplyModifiers(from, state);
    return state;
  };
  return inherit(inherit, node).worldToScreen * node.LocalToWorld();
}

void Collect(const Node& node, DrawState state) {
  if (!node.IsActive()) return;
  ApplyModifiers(node, state);
  if (state.painting ? state.tint.a <= 0 : !state.takesPointer) return;
  for (const Component& component : node.Components()) {
    if (!component.IsRunning()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
      if (!state.painting && !graphic->raycastTarget) continue;
      Item& item = items->emplace_back(Item{graphic, nullptr, state, items->size()});
      if (graphic->sorting) item.state.sorting = *graphic->sorting;
    } else if (!state.painting) {
      const auto* collider = dynamic_cast<const Collider2D*>(&component);
      if (collider) items->push_back({nullptr, collider, state, items->size()});
    }
  }
  for (const Node& child : node.Children()) Collect(child, state);
}

const std::vector<Item>& BackToFront(bool painting) {
  DrawState state = WorldState();
  state.painting = painting;
  items->clear();
  for (const Node& root : Scenes::Roots()) Collect(root, state);
  std::ranges::sort(*items, [](const Item& a, const Item& b) { return a.Depth() < b.Depth(); });
  return *items;
}

}  // namespace

const DrawList& Stage::Paint() {
  const Ref<Camera> camera = Camera::Main();
  picture->Clear();
  picture->screen = Host::Current().ScreenSize();
  picture->background = camera ? camera->background : kBlack;
  for (const Item& item : BackToFront(true)) {
    Painter painter(*picture, *item.graphic, item.state);
    item.graphic->Paint(painter);
  }
  return *picture;
}

Node* Stage::HitTest(Vec2 screen) {
  const auto& candidates = BackToFront(false);
  const auto hit = std::find_if(candidates.rbegin(), candidates.rend(), [&](const Item& item) {
    const Mat4 toScreen = item.state.worldToScreen * item.GetNode().LocalToWorld();
    return item.state.clip.Contains(screen) && item.Contains(Unprojected(toScreen, screen));
  });
  return hit == candidates.rend() ? nullptr : &hit->GetNode();
}

Rect Stage::ScreenRect(const Node& node) {
  return Transformed(LocalToScreen(node), node.LocalRect());
}

Vec2 Stage::ScreenToLocal(const Node& node, Vec2 screen) {
  const Vec2 local = Unprojected(LocalToScreen(node), screen);
  return std::isfinite(local.x + local.y) ? local : Vec2(0);
}

}  // namespace kestrum
