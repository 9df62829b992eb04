# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing (and only those), then configures and builds in Release.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ensure_locales NAME...: generates those of the UTF-8 locales NAME... (as
# en_US.UTF-8) that are not installed yet.
ensure_locales() {
  local name missing=()
  for name in "$@"; do
    locale -a 2>/dev/null | grep -qix "${name%.UTF-8}\.utf-\?8" || missing+=("$name")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  ensure_packages locales
  for name in "${missing[@]}"; do
    as_root sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$name UTF-8" /etc/locale.gen || echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
}

# Qt's translation tools and the toolkit's own catalogues; fonts with the
# Japanese, Chinese and Hebrew glyphs that the window's Tahoma lacks (DejaVu
# Sans, which also draws the pictures' Arabic, Persian and Hebrew words).
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev fonts-wine help2man
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic fonts-wqy-microhei fonts-dejavu-core)

build_release() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build build
}

# What the tests need beyond the build (scripts/test, scripts/soak); the
# Windows packages come from scripts/lib/windows.sh.
# The list's order is checked in a real language locale as well as in C, and
# in two whose ICU comparison cannot be sorted by, where the C library's holds.
# German and Japanese start the programs with a catalogue, Swedish without;
# Arabic and Hebrew with one written right to left.
TEST_LOCALES=(en_US.UTF-8 fr_CA.UTF-8 th_TH.UTF-8 de_DE.UTF-8 ja_JP.UTF-8 sv_SE.UTF-8 ar_EG.UTF-8 he_IL.UTF-8)

TEST_PACKAGES=(libgtest-dev xvfb xdotool x11-utils imagemagick desktop-file-utils python3-xlib
  python3-gi gir1.2-glib-2.0 xclip dbus-x11 dpkg-dev lintian appstream libxml2-utils)

# The window's texts are read back through the accessibility bus (AT-SPI).
TEST_PACKAGES+=(gir1.2-atspi-2.0 at-spi2-core)

# cpack's RPM generator runs rpmbuild (rpm), and the package's test installs it
# with rpm and judges it with rpmlint.
TEST_PACKAGES+=(rpm rpmlint)

# The whole suite with AddressSanitizer and UndefinedBehaviorSanitizer, in a
# folder of its own.
build_asan() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLMERITH_BUILD_TESTS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake --build build-asan
}

# Runs a command (ctest over build-asan) with the sanitizers set so that any
# report fails the test that caused it.
with_sanitizers() {
  ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$@"
}
