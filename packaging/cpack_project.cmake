# SPDX-License-Identifier: MIT
# Read by cpack before it makes a package. Every file in the package gets the
# time SOURCE_DATE_EPOCH names, so that one commit always gives the same
# package: the caller's value if set, else the last commit's time, else (in a
# copy of the sources without history) the time of the changelog's entry.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  return()
endif()
set(epoch)
find_program(TARVEX_GIT git)
if(TARVEX_GIT AND EXISTS "${CPACK_TARVEX_SOURCE_DIR}/.git")
  execute_process(COMMAND "${TARVEX_GIT}" -C "${CPACK_TARVEX_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_TARVEX_SOURCE_DIR}/packaging/changelog" -S Timestamp
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
