#!/usr/bin/env bash
# Builds Orrelux and starts it (under a virtual display when there is no desktop).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORRELUX_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target orrelux
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/orrelux
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/orrelux
fi
