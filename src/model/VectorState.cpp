#include "model/VectorState.h"

namespace orrelux {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace {

// Compiled for AVX on its own: the rest of the program stays SSE2 and never
// reaches this unless the processor has AVX.
__attribute__((target("avx"), noinline)) void zeroUpperHalves() {
    __asm__ volatile("vzeroupper" ::: "memory");
}

bool detectAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

const bool hasAvx = detectAvx();

}  // namespace

bool ProcessorHasAvx() { return hasAvx; }

void ClearUpperVectorState() {
    if (hasAvx) zeroUpperHalves();
}

#else

bool ProcessorHasAvx() { return false; }

void ClearUpperVectorState() {}

#endif

}  // namespace orrelux
