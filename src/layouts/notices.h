#pragma once

namespace kestrum {

class MoneyEffectController;
class Node;

// Puts the controller on `node`, with an overlay canvas for its effects below it.
MoneyEffectController& BuildNotices(Node& node);

}  // namespace kestrum
