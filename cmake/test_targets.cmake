# SPDX-License-Identifier: MIT
# How the test programs and benchmarks are compiled. Most of a fresh build's
# time goes into them, not into the programs, so they compile lighter than the
# programs do, without changing what they check:
# - in a RelWithDebInfo build, -Og -g1 in place of -O2 -g: debug
#   information of line tables only, so a failure's backtrace, a sanitizer's
#   report and a debugger's stepping still name the lines, and the
#   optimisation meant for debugging; the compiler spends most of a test's
#   compile on GoogleTest's and Qt Test's templates and on full debug
#   information for them. The code under test, in the libraries, keeps the
#   build type's -O2 -g, and so do the benchmarks and the reference engine,
#   whose speed they measure;
# - a unity build (cmake/unity_batches.cmake): a program's sources are
#   compiled a few at a time as one file, so the headers they share
#   (GoogleTest's, Qt's, the standard library's) are read once for each batch
#   rather than once for each source.
# The programs themselves (engine, bridge, skin, ui, cli) keep the build
# type's flags.
# -DTARVEX_TEST_COMPILE_FLAGS= compiles the tests like the programs again;
# -DTARVEX_TEST_UNITY_BUILD=OFF compiles each source on its own, which shows a
# source that forgot an include another one of its batch supplied.
set(TARVEX_TEST_COMPILE_FLAGS "-Og;-g1" CACHE STRING
    "Flags that replace the RelWithDebInfo build type's -O2 -g for test programs and benchmarks")
option(TARVEX_TEST_UNITY_BUILD "Compile the test programs' sources a batch at a time" ON)
set(TARVEX_TEST_UNITY_BATCH 8 CACHE STRING "Sources of a test program compiled as one file")

# tarvex_test_targets(FOLDER... [EXCEPT FOLDER...]): applies the above to
# every target that compiles sources in each FOLDER (a folder of this
# project that has been added) and in the folders below it, but for those
# below an EXCEPT folder. A test program whose sources declare no Qt object
# does without Qt's moc step.
function(tarvex_test_targets)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "EXCEPT")
  set(except)
  foreach(folder IN LISTS arg_EXCEPT)
    get_filename_component(folder ${folder} ABSOLUTE)
    list(APPEND except ${folder})
  endforeach()
  foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(absolute ${folder} ABSOLUTE)
    if(absolute IN_LIST except)
      continue()
    endif()
    tarvex_compiled_targets(${folder} targets)
    foreach(target IN LISTS targets)
      if(TARVEX_TEST_COMPILE_FLAGS AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
        # After the build type's flags, so that they decide.
        target_compile_options(${target} PRIVATE ${TARVEX_TEST_COMPILE_FLAGS})
      endif()
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        tarvex_test_automoc(${target})
      endif()
      if(TARVEX_TEST_UNITY_BUILD)
        tarvex_unity_batches(${target} ${TARVEX_TEST_UNITY_BATCH})
      endif()
    endforeach()
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    if(below)
      tarvex_test_targets(${below} EXCEPT ${except})
    endif()
  endforeach()
endfunction()

# tarvex_test_automoc(TARGET): switches Qt's moc off for TARGET when none of
# its own sources declares a Qt object.
function(tarvex_test_automoc target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      return()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
    if(generated)
      continue()
    endif()
    file(STRINGS ${path} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(declared)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
