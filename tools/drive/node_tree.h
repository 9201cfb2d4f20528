#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace kestrum {

// In hierarchy order.
std::vector<Node*> ActiveNodes();

// The first active node whose path ends in those whole names, such as "SettingBox/mainPanel".
// Null when there is none.
Node* FindActiveNode(std::string_view pathEnd);

// The node as the `tree` command shows it.
nlohmann::json DescribeNode(const Node& node);

}  // namespace kestrum
