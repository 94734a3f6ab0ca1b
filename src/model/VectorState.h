#pragma once
// Keeps the processor's vector registers in the state the model's arithmetic
// runs fastest in.
//
// The model is compiled for plain SSE2. Some library code (the toolkit's
// application start-up and its raster fills among it) uses 256-bit AVX
// instructions and returns without clearing the upper halves of the vector
// registers. Until a `vzeroupper` runs, every later SSE instruction then pays
// a transition penalty: on the machines measured the model ran about ten
// times slower. Call this after such library code and before the model's
// arithmetic; it costs a few cycles and does nothing on a processor without
// AVX.

#include <optional>

namespace orrelux {

// Clears the upper halves of the AVX registers (vzeroupper) when the
// processor has AVX; otherwise does nothing.
void ClearUpperVectorState();

// True when the processor has AVX, so ClearUpperVectorState does its work.
bool ProcessorHasAvx();

// Whether the upper halves of the AVX registers hold data right now, as the
// processor reports it (XGETBV with ECX = 1), or nothing where it cannot say.
// For tests and benchmarks that check the state is kept clean.
std::optional<bool> UpperVectorStateInUse();

}  // namespace orrelux
