# 64-bit Windows, cross-compiled with Debian's mingw-w64; the tests run under
# wine64 on the build machine.
#   cmake -S . -B build-windows/x86_64 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(_mingw_triple x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# ctest, gtest_discover_tests and try_run start the Windows programs through
# wine, each in a prefix of its own made from a template kept in the build
# folder.
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE _toolchain_dir)
cmake_path(APPEND _toolchain_dir .. .. tests windows wine_run.sh OUTPUT_VARIABLE _wine_run)
cmake_path(NORMAL_PATH _wine_run)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${_wine_run} --cache-dir ${CMAKE_BINARY_DIR}/wine-prefixes)
