#include "model/VectorState.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ORRELUX_X86 1
#include <cpuid.h>
#endif

namespace orrelux {

#ifdef ORRELUX_X86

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

// XGETBV with ECX = 1 reads which register states are in use; it needs the
// operating system's XSAVE support and the processor's word that it has it.
bool detectInUseReport() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE)) return false;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
    return (a & (1u << 2)) != 0;
}

const bool hasAvx = detectAvx();
const bool hasInUseReport = detectInUseReport();

}  // namespace

bool ProcessorHasAvx() { return hasAvx; }

void ClearUpperVectorState() {
    if (hasAvx) zeroUpperHalves();
}

std::optional<bool> UpperVectorStateInUse() {
    if (!hasAvx || !hasInUseReport) return std::nullopt;
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    (void)hi;
    // Bit 2: the upper halves of YMM0-15; bit 6: the upper halves of ZMM0-15.
    return (lo & ((1u << 2) | (1u << 6))) != 0;
}

#else

bool ProcessorHasAvx() { return false; }

void ClearUpperVectorState() {}

std::optional<bool> UpperVectorStateInUse() { return std::nullopt; }

#endif

}  // namespace orrelux
