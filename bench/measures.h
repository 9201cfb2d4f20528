#pragma once

namespace kestrum {

// Each prints its rows of the table. They work in the current folder.

// On the real programs, from outside.
void MeasureLaunch();
void MeasureMemory();

void MeasureDrawnFrame();
void MeasureUndrawnFrame();
void MeasureScaling();

void MeasureSceneLoads();
void MeasureLevelLoad();

}  // namespace kestrum
