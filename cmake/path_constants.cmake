# SPDX-License-Identifier: MIT
# Paths of this tree handed to a test program as constants rather than as
# compiler definitions. A definition holding a path differs between clones of
# the tree, so ccache would compile every source that carries it anew in each
# clone; a constant lives in a generated source file of its own, a one-line
# compile (never part of a unity build's batch), and the sources that use it
# stay the same everywhere.

# tarvex_path_constant(TARGET NAME VALUE): TARGET gets the constant
# `const char* const NAME` (declared `extern` where it is used) holding VALUE,
# which may use generator expressions such as $<TARGET_FILE:...>.
function(tarvex_path_constant target name value)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.cpp)
  file(GENERATE OUTPUT ${file} CONTENT
       "// A path of this build tree, written by CMake.\nextern const char* const ${name};\nconst char* const ${name} = \"${value}\";\n")
  target_sources(${target} PRIVATE ${file})
  set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES
    GENERATED ON SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOMOC ON SKIP_AUTOUIC ON
               SKIP_AUTORCC ON)
endfunction()
