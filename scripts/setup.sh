#!/usr/bin/env bash
# Installs what building, running and testing Orrelux needs on Debian 12.
# Safe to run again: it only installs packages that are missing.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libgtest-dev libbenchmark-dev
          fonts-urw-base35 xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
