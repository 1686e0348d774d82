# SPDX-License-Identifier: MIT
# Precompiled headers. Parsing the Qt headers takes most of the time of
# compiling each source file that includes them, so the sources that share
# them parse them once: the first target of a group precompiles them and the
# others reuse the result.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which shows a
# source file that forgot an include the precompiled header supplied.
# The engine's tests go without: with GoogleTest's header precompiled, GCC 12
# reports a false -Warray-bounds inside the standard library, which it stays
# quiet about when it reads the header itself.

# tarvex_precompile_headers(FOLDERS folder... [LINKING regex...]
#                           [NO_MOC_HEADERS] [QT_TESTS] HEADERS header...)
# Every target of the FOLDERS (folders of this project that have been added)
# gets the HEADERs precompiled, all of them one precompiled header; with
# LINKING, only the targets that link, for each regex, a library it matches.
# Folders whose headers declare no Qt objects (the tests') give
# NO_MOC_HEADERS: Qt's generated file of moc output is empty there, and
# loading the precompiled header would be its whole compile time.
# QT_TESTS: Qt Test defines the test's build and source folders on the
# command line, for QFINDTESTDATA, which no test here uses; they would tell
# apart the flags of tests in different folders, so they are dropped.
function(tarvex_precompile_headers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "NO_MOC_HEADERS;QT_TESTS" "" "FOLDERS;LINKING;HEADERS")
  set(donor)
  foreach(folder IN LISTS arg_FOLDERS)
    tarvex_compiled_targets(${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(links ${target} LINK_LIBRARIES)
      set(fits TRUE)
      foreach(regex IN LISTS arg_LINKING)
        if(NOT links OR NOT "${links}" MATCHES "(^|;)${regex}(;|$)")
          set(fits FALSE)
        endif()
      endforeach()
      if(NOT fits)
        continue()
      endif()
      if(arg_QT_TESTS)
        target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
      endif()
      if(donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
      else()
        target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
        set(donor ${target})
      endif()
      if(arg_NO_MOC_HEADERS)
        get_target_property(bin ${target} BINARY_DIR)
        set_source_files_properties(${bin}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
      # A precompiled header that does not fit the target's flags is skipped
      # by the compiler; the warning says so instead of slowing it silently.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Winvalid-pch>)
    endforeach()
  endforeach()
endfunction()

# ccache reuses results of sources compiled with a precompiled header only
# when told that the header's macros and time stamps need no checking. Qt's
# test library defines the test's build and source folders on the command
# line, for QFINDTESTDATA, which no test here uses; left out of ccache's
# hash, they no longer make every clone of the tree compile its tests anew.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  # env(1) rather than `cmake -E env`, which takes ten times as long to start
  # for each source compiled.
  find_program(TARVEX_ENV env REQUIRED)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${TARVEX_ENV} CCACHE_SLOPPINESS=pch_defines,time_macros
      "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*" ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
