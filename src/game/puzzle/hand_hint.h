#pragma once

#include "engine/scene/node.h"

namespace kestrum {

class Image;

// A hand that travels from one node to another, over and over, until its own node is deactivated.
// Its pivot is its fingertip.
class HandHint final : public Component {
 public:
  void Init(Node& paramPost_1, Node& paramPost_2);

  Ref<Image> img;
  Ref<Node> post1;
  Ref<Node> post2;

 private:
  void Disabled() override;

  Routine Point();
};

}  // namespace kestrum
