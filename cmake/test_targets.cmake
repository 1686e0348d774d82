# SPDX-License-Identifier: MIT
# How the test programs and benchmarks are compiled. Most of a fresh build's
# time goes into them, not into the programs, so they compile lighter than the
# programs do, without changing what they check:
# - debug information of line tables only (-g1): a failure's backtrace, a
#   sanitizer's report and a debugger's stepping still name the lines, while
#   the compiler writes a fraction of the full information for GoogleTest's
#   and Qt Test's templates;
# - a unity build: a program's sources are compiled a few at a time as one
#   file, so the headers they share (GoogleTest's, the standard library's)
#   are read once for each batch rather than once for each source.
# The programs themselves (engine, bridge, skin, ui, cli) keep the build
# type's flags.
# -DTARVEX_TEST_DEBUG_FLAGS=-g gives the tests full debug information again;
# -DTARVEX_TEST_UNITY_BUILD=OFF compiles each source on its own, which shows a
# source that forgot an include another one of its batch supplied.
set(TARVEX_TEST_DEBUG_FLAGS "-g1" CACHE STRING "Debug information flags for test programs and benchmarks")
option(TARVEX_TEST_UNITY_BUILD "Compile the test programs' sources a batch at a time" ON)
set(TARVEX_TEST_UNITY_BATCH 8 CACHE STRING "Sources of a test program compiled as one file")

# tarvex_test_targets(FOLDER...): applies the above to every target that
# compiles sources in each FOLDER (a folder of this project that has been
# added) and in the folders below it.
function(tarvex_test_targets)
  foreach(folder IN LISTS ARGN)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      if(TARVEX_TEST_DEBUG_FLAGS AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
        # After the build type's -g, so that it decides.
        target_compile_options(${target} PRIVATE ${TARVEX_TEST_DEBUG_FLAGS})
      endif()
      if(TARVEX_TEST_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                                   UNITY_BUILD_BATCH_SIZE ${TARVEX_TEST_UNITY_BATCH})
      endif()
    endforeach()
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    if(below)
      tarvex_test_targets(${below})
    endif()
  endforeach()
endfunction()
