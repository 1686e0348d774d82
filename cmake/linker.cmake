# SPDX-License-Identifier: MIT
# Links with mold or lld when one is installed (Debian packages mold, lld):
# either links the Qt programs with their debug information several times
# faster than the system's default linker. TARVEX_LINKER=default keeps the
# default.
set(TARVEX_LINKER "" CACHE STRING "Linker for -fuse-ld (empty: mold or lld when present; default: the compiler's)")
include(CheckLinkerFlag)
if(TARVEX_LINKER STREQUAL "")
  foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" TARVEX_LINKS_WITH_${linker})
    if(TARVEX_LINKS_WITH_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
elseif(NOT TARVEX_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${TARVEX_LINKER})
endif()
