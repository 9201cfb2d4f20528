/*
 * Lists the phases of a game, with no logic.
 */
#pragma once

namespace kestrum {

enum class StateGame { Loading, Playing, Win, Lose, Pause };

}  // namespace kestrum
