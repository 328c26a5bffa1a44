#pragma once

// Pairs a benchmark with its floor, the least work that does the same job,
// measured in the same binary; the run ends with a table of the ratios.
namespace floors {

struct Pair
{
    const char *work;
    const char *floor;
};

// Declared at namespace scope, one per pair:
//   const floors::FloorOf fill("BM_FillCanvas", "BM_TouchCanvas");
struct FloorOf
{
    FloorOf(const char *work, const char *floor);
};

} // namespace floors
