# SPDX-License-Identifier: MIT
# Builds with the compiler and linker flags that a Debian package build gets
# from dpkg-buildflags with every hardening feature on: fortified C library
# calls, a strong stack protector, format-string checks, full RELRO with
# immediate binding, and source paths written relative to the project. The
# build type keeps deciding optimisation and debug information.

option(TARVEX_HARDENING "Build with the hardening flags of Debian's dpkg-buildflags" ON)
if(NOT TARVEX_HARDENING)
  return()
endif()

find_program(TARVEX_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TARVEX_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (package dpkg-dev) was not found: building without hardening flags")
  return()
endif()

function(tarvex_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${TARVEX_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # Optimisation and debug information follow CMAKE_BUILD_TYPE.
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9sgz]?)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

tarvex_buildflags(CPPFLAGS cppflags)
tarvex_buildflags(CXXFLAGS cxxflags)
tarvex_buildflags(LDFLAGS ldflags)
foreach(flag IN LISTS cppflags cxxflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    # Fortified calls need an optimised build; without one glibc only warns.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(${ldflags})
