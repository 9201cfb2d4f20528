#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace kestrum {

// What stays the same when a node gets another parent.
enum class Keep { Local, World };

// An object of the scene: a named rectangle with a place in space, children and components.
// Its memory lasts to the end of the frame, so a call may go on after destroying its own node.
class Node final : public Object {
 public:
  // Without a parent, the node is a root of the current scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  Node& AddChild(std::string childName) { return Create(std::move(childName), this); }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // "Canvas/Tray/Piece (1)"
  std::string Path() const;

  // --- Life

  // The node's own switch. It is active only when those of all its ancestors are on too.
  bool ActiveSelf() const { return activeSelf; }
  bool IsActive() const { return active; }
  void SetActive(bool value);

  // At the end of the frame.
  void Destroy();
  void DestroyNow();
  // Has an effect only while the node is a root.
  void KeepAcrossScenes() { persistent = true; }

  // --- Hierarchy

  // Null for a root.
  Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
  // The node becomes the last child, or a root when `newParent` is null.
  void SetParent(Node* newParent, Keep keep);
  void SetParent(Node& newParent, Keep keep) { SetParent(&newParent, keep); }

  // A range of Node&, in drawing order. Don't add, move or destroy children while walking it.
  auto Children() const {
    return children | std::views::transform([](const auto& child) -> Node& { return *child; });
  }
  int SiblingIndex() const;
  // An index past the end means the last place.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // The first descendant of that name, active or not, in hierarchy order; null when there is none.
  Node* Find(std::string_view wanted) const;

  // --- Components

  // Outside a template, the component's Created and Enabled run inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // A range of Component&, in the order added.
  auto Components() const {
    return components | std::views::transform([](const auto& one) -> Component& { return *one; });
  }

  // Each returns the first T that it finds, or null. The last two look at this node first.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
  }
  template <class T>
  T* GetInActiveChildren() const {
    if (!active) return nullptr;
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
      if (T* found = child->GetInActiveChildren<T>()) return found;
    }
    return nullptr;
  }

  // --- The rectangle
  //
  // The anchors are two points of the parent's rectangle, (0, 0) its bottom left and (1, 1) its top
  // right. The size is the distance between them plus SizeDelta. The pivot, a point of the node's
  // own rectangle in the same terms, lies at AnchoredPosition from its place between the anchors.

  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Change(pivot, value); }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

  // The bottom left corner from the lower anchor, and the top right one from the upper anchor.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return Placed().size; }
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return Rect::FromSize(-pivot * Size(), Size()); }
  Rect WorldBounds() const;

  // --- The place in space

  // The pivot in the parent's space.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 value);
  Vec3 Scale() const { return scale; }
  void SetScale(Vec3 value) { Change(scale, value); }
  void SetScale(float uniform) { SetScale(Vec3(uniform)); }
  Quat LocalRotation() const { return rotation; }
  void SetLocalRotation(Quat value) { Change(rotation, value); }

  // In world units; on an overlay canvas those are screen pixels.
  Vec3 Position() const { return Placed().toWorld[3]; }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);

  const Mat4& LocalToWorld() const { return Placed().toWorld; }
  Vec3 ToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  // The origin, while the node is scaled to nothing.
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class World;

  struct Placement {
    Vec2 size{0};
    Mat4 toWorld{1};
  };

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  void Invalidate();
  const Placement& Placed() const;
  Vec2 AnchorPoint() const;
  Vec3 WorldScale() const;

  std::string name;
  // The roots hang from one hidden node, the only one without a parent.
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool active = true;
  bool persistent = false;
  bool dying = false;

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};
  float depth = 0;
  Vec3 scale{1};
  Quat rotation = kNoRotation;

  mutable Placement placement;
  // While a node is stale, so are all its descendants.
  mutable bool stale = true;
};

}  // namespace kestrum
