# SPDX-License-Identifier: MIT
# tarvex_compiled_targets(FOLDER OUT): the targets of FOLDER (a folder of
# this project that has been added) that compile sources, executables and
# libraries, in OUT.
function(tarvex_compiled_targets folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(compiled)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()
