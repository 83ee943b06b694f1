#pragma once
// The windows name fonts of the original platform ("Arial", "Courier New", ...); their
// metric twins stand in for them here, installed once per run as font substitutions.
namespace platform {

void installFontSubstitutes();

} // namespace platform
