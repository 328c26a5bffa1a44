#pragma once

// The eaten share of a bitten leaf traced on its edge: a disc with a round
// hole inside and a round bite across its edge, on the same A4 scan as the
// other leaves. Prints a table; returns false when a case gave no share or
// the mean error left the half percentage point a class can rely on.
bool reportBittenLeaves();
