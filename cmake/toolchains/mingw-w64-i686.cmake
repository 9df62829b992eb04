# 32-bit Windows, cross-compiled with Debian's mingw-w64. Built and checked
# only: wine64 without wine32 cannot run it, so there is no emulator and no
# test is run.
#   cmake -S . -B build-windows/i686 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR x86)
set(_mingw_triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
