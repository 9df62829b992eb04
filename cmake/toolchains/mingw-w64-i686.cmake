# 32-bit Windows, cross-compiled with Debian's mingw-w64; the tests run under
# wine32 (Debian's wine32:i386 beside wine64) on the build machine, where it
# runs 32-bit programs at all.
#   cmake -S . -B build-windows/i686 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR x86)
set(_mingw_triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# wine32's loader is itself a 32-bit Linux program. A kernel or hypervisor
# that runs no 32-bit code refuses it (ENOEXEC, "Exec format error"), and with
# it every 32-bit Windows program: the tests are then built and not run, and
# the reason is said once.
if(NOT EXISTS /usr/lib/wine/wine)
  set(_wine32_problem "is missing (Debian's wine32:i386)")
else()
  execute_process(COMMAND /usr/lib/wine/wine --version
    RESULT_VARIABLE _wine32_status OUTPUT_QUIET ERROR_QUIET)
  if(NOT _wine32_status EQUAL 0)
    # execvp hands a file the kernel refuses to the shell, whose complaint
    # would only mislead.
    set(_wine32_problem "does not start (status ${_wine32_status}): this machine runs no 32-bit programs")
  endif()
endif()
if(DEFINED _wine32_problem)
  unset(CMAKE_CROSSCOMPILING_EMULATOR)
  get_property(_wine32_told GLOBAL PROPERTY _tolmerith_wine32_told)
  if(NOT _wine32_told)
    message(STATUS "/usr/lib/wine/wine ${_wine32_problem}; 32-bit Windows programs are not run here")
    set_property(GLOBAL PROPERTY _tolmerith_wine32_told TRUE)
  endif()
endif()
