#pragma once

namespace kestrum {

// How the house ads answer. The last two are for trying out the game's failure paths.
enum class AdSupply { Fill, NoFill, ShowFails };

}  // namespace kestrum
