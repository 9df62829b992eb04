# shellcheck shell=bash
# Shared by scripts/build-windows and scripts/test: the Windows builds,
# cross-compiled with mingw-w64. The 64-bit one is tested under wine64; the
# 32-bit one is only built (this machine runs no 32-bit Linux programs, which
# wine32 needs). Needs scripts/lib/setup.sh for ensure_packages.

# shellcheck disable=SC2034 # used by the scripts that source this file
WINDOWS_PACKAGES=(
  cmake ninja-build
  # The posix thread model: std::mutex and std::thread, which the win32 one
  # lacks in GCC 12.
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  # Sources only: built for Windows by cmake/CrossGoogleTest.cmake.
  googletest
  # tools/ui2win reads the window's description at build time.
  python3
  # tests/windows/wine_run.sh runs /usr/lib/wine/wine64 itself; "wine" would
  # only add the launcher that looks for wine32.
  wine64
  # What wine's X11 driver and text drawing load when a test opens a window
  # under Xvfb; wine64 only recommends them.
  fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3
)

# build_windows ARCH [CMAKE ARGUMENTS...]: configures and builds
# build-windows/ARCH (i686 or x86_64) from the repository's root, the current
# folder, in Release unless the arguments say otherwise. WINDOWS_BUILD_ROOT
# names another folder than build-windows.
build_windows() {
  local arch=${1:-}
  case "$arch" in
    i686 | x86_64) ;;
    *)
      echo "build_windows: ARCH is i686 or x86_64, not '$arch'" >&2
      return 2
      ;;
  esac
  shift
  local folder=${WINDOWS_BUILD_ROOT:-build-windows}/$arch
  cmake -S . -B "$folder" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$folder"
}
