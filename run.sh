#!/usr/bin/env bash
# Installs what is missing, builds Quivora and the question-file checker (build/tools/
# fragenpruefer), and starts Quivora. Switches are passed on as they are; without any,
# the game starts on the bundled sample question file.
set -euo pipefail
cd "$(dirname "$0")"
./tools/abhaengigkeiten.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quivora fragenpruefer -j"$(nproc)"
if [ $# -eq 0 ]; then
  set -- "/D$(pwd)/assets/Allgemeinwissen.txt"
fi
exec ./build/shell/quivora "$@"
