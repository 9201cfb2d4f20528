#pragma once

#include <string_view>
#include <vector>

namespace kestrum {

// Seconds on the steady clock.
double Now();
double Median(std::vector<double> values);

// Each prints one row of the table.
void AtMost(std::string_view what, double value, double limit, std::string_view detail = "");
void AtLeast(std::string_view what, double value, double limit, std::string_view detail = "");

}  // namespace kestrum
