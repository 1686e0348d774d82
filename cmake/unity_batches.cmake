# SPDX-License-Identifier: MIT
# Unity batches: a target's sources compiled a few at a time as one file, so
# that the headers they share (Qt's, GoogleTest's, the standard library's),
# and the inline code of those headers that each source would make anew, are
# compiled once for each batch rather than once for each source. The test
# programs (cmake/test_targets.cmake) and the Qt libraries (CMakeLists.txt)
# use them.
# The batch files include their sources by paths relative to themselves
# (CMake's own unity build writes absolute ones), so that they read the same
# in every clone of the tree and ccache finds them compiled already.
# Helpers in a source's unnamed namespace share one file with those of the
# other sources of its batch, so they need names of their own there.

# tarvex_unity_batches(TARGET SIZE): compiles TARGET's C++ sources in batches
# of at most SIZE. A source that is generated, or that has compile settings
# of its own, is compiled on its own as before.
function(tarvex_unity_batches target batch_size)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch_dir ${binary_dir}/${target}_unity)
  set(chosen)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "\\$<")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(definitions ${path} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(options ${path} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    get_source_file_property(header_only ${path} TARGET_DIRECTORY ${target} HEADER_FILE_ONLY)
    get_source_file_property(batched ${path} TARGET_DIRECTORY ${target} TARVEX_UNITY_BATCHED)
    if(generated OR skip OR definitions OR options OR (header_only AND NOT batched))
      continue()
    endif()
    list(APPEND chosen ${path})
  endforeach()
  # As many batches as the batch size needs, sharing the sources evenly.
  list(LENGTH chosen count)
  if(count LESS 2)
    return()
  endif()
  math(EXPR batch_count "(${count} + ${batch_size} - 1) / ${batch_size}")
  math(EXPR per_batch "(${count} + ${batch_count} - 1) / ${batch_count}")
  set(batch)
  set(batches)
  foreach(path IN LISTS chosen)
    list(APPEND batch ${path})
    list(LENGTH batch size)
    if(size EQUAL per_batch)
      list(JOIN batch "|" joined)
      list(APPEND batches "${joined}")
      set(batch)
    endif()
  endforeach()
  if(batch)
    list(JOIN batch "|" joined)
    list(APPEND batches "${joined}")
  endif()
  set(number 0)
  foreach(joined IN LISTS batches)
    string(REPLACE "|" ";" batch "${joined}")
    list(LENGTH batch size)
    if(size LESS 2)
      continue()
    endif()
    set(content "// The sources of one batch of ${target}, compiled as one file; written by CMake.\n")
    foreach(path IN LISTS batch)
      file(RELATIVE_PATH relative ${batch_dir} ${path})
      string(APPEND content "#include \"${relative}\"\n")
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON
                                  TARVEX_UNITY_BATCHED ON)
    endforeach()
    file(CONFIGURE OUTPUT ${batch_dir}/batch${number}.cpp CONTENT "${content}")
    target_sources(${target} PRIVATE ${batch_dir}/batch${number}.cpp)
    # A class of a source's own that uses one of its unnamed namespace is
    # fine in a source file; GCC takes an included file for a header there.
    set_source_files_properties(${batch_dir}/batch${number}.cpp TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    math(EXPR number "${number} + 1")
  endforeach()
endfunction()
