# GoogleTest for the tests, with one include for every build:
#   include(cmake/CrossGoogleTest.cmake)
#   target_link_libraries(some_test PRIVATE GTest::gtest_main)
#   cross_gtest_discover_tests(some_test TEST_PREFIX "some_test.")
#
# A native build uses the system's GoogleTest through find_package. Debian has
# no GoogleTest built for Windows, so the Windows cross build compiles the
# sources of the googletest package (/usr/src/googletest) with the same
# toolchain, as static libraries linked into each test.
include_guard(GLOBAL)
include(GoogleTest)

if(CMAKE_CROSSCOMPILING AND WIN32)
  set(CROSS_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built with the cross toolchain")
  if(NOT EXISTS "${CROSS_GTEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${CROSS_GTEST_SOURCE_DIR} (Debian package googletest)")
  endif()

  # A function, so that the settings below reach GoogleTest's folder and no
  # further.
  function(_cross_gtest_add)
    # Not installed with the program; GoogleTest's own tests and mocking
    # library are not needed.
    set(INSTALL_GTEST OFF)
    set(BUILD_GMOCK OFF)
    set(gtest_build_tests OFF)
    set(gtest_build_samples OFF)
    set(BUILD_SHARED_LIBS OFF)
    # MinGW links one C runtime whatever this says; only MSVC reads it.
    set(gtest_force_shared_crt ON)
    # GoogleTest is not written for the project's warning options: its build
    # would print pages of -Wold-style-cast and the like.
    get_directory_property(saved_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    # SYSTEM: the tests include its headers with -isystem, so the same
    # warnings do not come back from every test source.
    add_subdirectory("${CROSS_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/_deps/googletest"
      EXCLUDE_FROM_ALL SYSTEM)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${saved_options}")
  endfunction()
  _cross_gtest_add()

  # googletest 1.12 makes these aliases itself; older releases do not.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
  endif()
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

# gtest_discover_tests where the tests can be run: natively, or through
# CMAKE_CROSSCOMPILING_EMULATOR (wine for both Windows builds). A cross build
# without an emulator would run the .exe after linking and fail the build, so
# its tests are built and not registered.
#
# Under wine every run starts a prefix of its own (2 to 3 seconds), and the
# first run in a build folder makes the template those are copied from (10 to
# 30 seconds). The template is made before the test is linked, where no time
# limit applies, and discovery's own limit is 60 seconds unless given.
function(cross_gtest_discover_tests target)
  get_target_property(emulator ${target} CROSSCOMPILING_EMULATOR)
  if(CMAKE_CROSSCOMPILING AND NOT emulator)
    get_property(told GLOBAL PROPERTY _cross_gtest_told_no_emulator)
    if(NOT told)
      message(STATUS "No CMAKE_CROSSCOMPILING_EMULATOR: the tests are built, not run")
      set_property(GLOBAL PROPERTY _cross_gtest_told_no_emulator TRUE)
    endif()
    return()
  endif()
  set(timeout)
  if(CMAKE_CROSSCOMPILING AND NOT "DISCOVERY_TIMEOUT" IN_LIST ARGN)
    set(timeout DISCOVERY_TIMEOUT 60)
  endif()
  if(CMAKE_CROSSCOMPILING AND emulator MATCHES "wine_run\\.sh")
    add_custom_command(TARGET ${target} PRE_LINK COMMAND ${emulator} --prepare VERBATIM)
  endif()
  gtest_discover_tests(${target} ${ARGN} ${timeout})
endfunction()
