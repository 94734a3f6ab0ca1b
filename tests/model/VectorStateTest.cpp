#include <gtest/gtest.h>

#include "model/VectorState.h"

using namespace orrelux;

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
// Writes all ones into a 256-bit register and returns without clearing the
// upper halves, as library code compiled for AVX may do.
extern "C" void orrelux_test_dirty_upper_halves();
__asm__(
    ".text\n"
    ".globl orrelux_test_dirty_upper_halves\n"
    "orrelux_test_dirty_upper_halves:\n"
    "    vpcmpeqd %ymm1, %ymm1, %ymm1\n"
    "    ret\n");
#endif

TEST(VectorState, ClearingLeavesTheUpperHalvesUnused) {
    if (!ProcessorHasAvx() || !UpperVectorStateInUse())
        GTEST_SKIP() << "the processor has no AVX or does not report the registers in use";
#if defined(__GNUC__) && defined(__x86_64__)
    orrelux_test_dirty_upper_halves();
    EXPECT_EQ(UpperVectorStateInUse(), true);
    ClearUpperVectorState();
    EXPECT_EQ(UpperVectorStateInUse(), false);
#endif
}

TEST(VectorState, ClearingIsHarmlessToCallAnyTime) {
    ClearUpperVectorState();
    ClearUpperVectorState();
    EXPECT_NE(UpperVectorStateInUse(), true);
}

}  // namespace
