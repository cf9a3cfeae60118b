#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: the sanitizer build of
# the logic, short fuzz runs, the Debian package built with Debian's own flags and
# checked, then the whole suite (logic, offscreen widgets, real-window journeys under
# Xvfb). The last lines are ctest's summary of the whole suite.
set -uo pipefail
cd "$(dirname "$0")"
./tools/abhaengigkeiten.sh || exit 1
jobs="$(nproc)"
fehler=0

# Runs ctest in folder $1 with the further arguments, prints its summary line and, when a
# test fails, the end of its log.
ctest_kurz() {
  local ordner="$1"
  shift
  (cd "$ordner" && ctest --output-on-failure "$@" > ctest.log 2>&1)
  local rc=$?
  grep -E 'tests passed' "$ordner/ctest.log"
  [ $rc -ne 0 ] && tail -n 80 "$ordner/ctest.log"
  return $rc
}

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer: the logic, the
# offscreen widgets and the real-window journeys. Built with clang: GCC 12's vptr check
# miscompiles lambdas that capture this together with a member pointer, which the
# windows use throughout. Leaks inside the system's graphics libraries are not ours to
# mend and are suppressed (tests/lsan.supp); every other leak fails the run.
if [ "${QUIVORA_OHNE_SANITIZER:-0}" != 1 ]; then
  echo "== Alles mit ASan/UBSan =="
  grep -qs 'CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build-asan/CMakeCache.txt || rm -rf build-asan
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIVORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null \
    && cmake --build build-asan -j"$jobs" >/dev/null \
    && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
       UBSAN_OPTIONS=print_stacktrace=1 ctest_kurz build-asan -j"$jobs" \
    || { echo "Sanitizer-Lauf fehlgeschlagen"; fehler=1; }
fi

# Short fuzz runs of every reader of outside input.
if [ -f fuzz/CMakeLists.txt ] && [ "${QUIVORA_OHNE_FUZZ:-0}" != 1 ]; then
  echo "== Fuzzing (kurz) =="
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIVORA_NUR_LOGIK=ON \
      -DQUIVORA_FUZZ=ON -DQUIVORA_BENCH=OFF >/dev/null \
    && cmake --build build-fuzz -j"$jobs" >/dev/null \
    && ctest_kurz build-fuzz -L fuzz \
    || { echo "Fuzz-Lauf fehlgeschlagen"; fehler=1; }
fi

# The Debian package as an administrator builds it (dpkg-buildpackage with Debian's
# flags and hardening, the programs only), then lintian and hardening-check. A second
# build, in another temporary folder and at another time, must give the same bytes.
if [ "${QUIVORA_OHNE_PAKET:-0}" != 1 ]; then
  echo "== Debian-Paket =="
  rm -rf build-paket
  { ./tools/paket.sh build-paket >/dev/null && bash tests/installation/paket.sh build-paket . >build-paket/pruefung.log 2>&1 \
      && tail -n 1 build-paket/pruefung.log; } \
    || { cat build-paket/pruefung.log 2>/dev/null; echo "Paketbau fehlgeschlagen"; fehler=1; }
  if [ $fehler = 0 ]; then
    ./tools/paket.sh build-paket/zweiter-bau >/dev/null || { echo "Zweiter Paketbau fehlgeschlagen"; fehler=1; }
    for paket in build-paket/*.deb; do
      cmp "$paket" "build-paket/zweiter-bau/${paket##*/}" \
        || { echo "Nicht reproduzierbar: ${paket##*/} unterscheidet sich beim zweiten Bau"; fehler=1; }
    done
    [ $fehler = 0 ] && echo "Zweiter Bau Byte für Byte gleich"
  fi
fi

echo "== Gesamte Testreihe =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$jobs" || exit 1
(cd build && ctest --output-on-failure -j"$jobs")
status=$?
[ $status -ne 0 ] && exit $status
exit $fehler
