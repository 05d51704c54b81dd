#!/usr/bin/env bash
# Installs what the game needs to build, run and test, from Debian's archive.
# Quiet and quick when everything is already there. Packages named on the
# command line are installed too (scripts/fuzz.sh asks for clang,
# scripts/bench.sh for Xvfb).
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev zlib1g-dev
          fonts-dejavu-core libgtest-dev libbenchmark-dev "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
