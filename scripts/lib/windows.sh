# shellcheck shell=bash
# Shared by scripts/build-windows and scripts/test: the Windows builds,
# cross-compiled with mingw-w64, and the wine that tests them: the 64-bit one
# under wine64, the 32-bit one under wine32. Needs scripts/lib/setup.sh for
# ensure_packages.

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
  # The installers are written by wixl and completed by msibuild; the
  # installer's test reads them back with msiinfo.
  wixl msitools
  # tests/windows/wine_run.sh runs /usr/lib/wine/wine64 and, for 32-bit
  # programs, wine32's /usr/lib/wine/wine itself (ensure_wine32); "wine" would
  # only add the launcher.
  wine64
  # What wine's X11 driver and text drawing load when a test opens a window
  # under Xvfb; wine64 only recommends them.
  fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3
  # What stands in under wine for the fonts Windows draws Thai, Vietnamese
  # and Devanagari in, and the Hebrew added to Tahoma by fontTools
  # (tests/windows/wine_fonts.sh).
  fonts-dejavu-core fonts-lohit-deva fonts-tlwg-loma-ttf python3-fonttools
)

# wine32 is an i386 package: the machine takes that architecture's packages
# first (dpkg --add-architecture), then the package list is read again. Once
# installed, nothing is done.
ensure_wine32() {
  dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q '^install ok installed$' && return 0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for wine32"
    as_root dpkg --add-architecture i386
  fi
  # ensure_packages reads the package lists again whenever one is missing.
  ensure_packages wine32:i386
}

# build_windows ARCH [CMAKE ARGUMENTS...]: configures and builds
# build-windows/ARCH (i686 or x86_64) from the repository's root, the current
# folder, in Release unless the arguments say otherwise. WINDOWS_BUILD_ROOT
# names another folder than build-windows. The program's installer goes
# beside the two build folders, into that root: for instance
# build-windows/tolmerith-<version>-x86.msi or -x64.msi. A root of its own
# keeps its own installers, so that a build there never replaces the one the
# tests of build-windows install.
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
  local root=${WINDOWS_BUILD_ROOT:-build-windows}
  local folder=$root/$arch
  cmake -S . -B "$folder" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTOLMERITH_INSTALLER_DIR="$PWD/$root" "$@"
  cmake --build "$folder"
}

# windows_tests_registered ARCH: true when build-windows/ARCH registered its
# tests; a build whose programs wine cannot start here registers none (see
# cmake/toolchains/mingw-w64-i686.cmake), and the caller says so.
windows_tests_registered() {
  ! ctest --test-dir "build-windows/$1" -N | grep -qx 'Total Tests: 0'
}
