# What both Windows toolchains share; each sets _mingw_triple and
# CMAKE_SYSTEM_PROCESSOR, then includes this file.
set(CMAKE_SYSTEM_NAME Windows)
# The posix thread model: with the win32 one, GCC 12's libstdc++ has no
# std::mutex or std::thread, which GoogleTest and the program need.
set(CMAKE_C_COMPILER ${_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in, so that the .exe runs from any
# folder with nothing but the system's DLLs beside it. -static-libstdc++ alone
# would still import libwinpthread-1.dll, which the posix libstdc++ pulls in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# ctest, gtest_discover_tests and try_run start the Windows programs through
# wine (wine32's loader for a 32-bit program, wine64's for a 64-bit one), each
# in a prefix of its own made from a template kept in the build folder.
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE _toolchain_dir)
cmake_path(APPEND _toolchain_dir .. .. tests windows wine_run.sh OUTPUT_VARIABLE _wine_run)
cmake_path(NORMAL_PATH _wine_run)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${_wine_run} --cache-dir ${CMAKE_BINARY_DIR}/wine-prefixes)
