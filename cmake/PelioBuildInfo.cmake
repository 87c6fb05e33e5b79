# Writes the build identity header (commit, commit date, compiler) into
# OUTPUT. Run at every build; the header is rewritten only when its content
# changes, so an unchanged tree does not recompile anything.
# Inputs: SOURCE_DIR, OUTPUT, GIT (may be empty), VERSION, COMPILER, COMPILER_VERSION.

set(_commit "")
set(_date "")
# Only a checkout of this tree counts, not some enclosing repository.
set(_top "")
if(GIT AND EXISTS "${GIT}")
    execute_process(COMMAND ${GIT} -C "${SOURCE_DIR}" rev-parse --show-toplevel
        OUTPUT_VARIABLE _top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(_top)
        file(REAL_PATH "${_top}" _top)
    endif()
endif()
file(REAL_PATH "${SOURCE_DIR}" _src)
if(_top AND _top STREQUAL _src)
    execute_process(COMMAND ${GIT} -C "${SOURCE_DIR}" rev-parse HEAD
        OUTPUT_VARIABLE _commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc1)
    execute_process(COMMAND ${GIT} -C "${SOURCE_DIR}" log -1 "--format=%cd" "--date=format:%Y-%m-%d %H:%M:%S %z"
        OUTPUT_VARIABLE _date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc2)
    if(NOT _rc1 EQUAL 0)
        set(_commit "")
    endif()
    if(NOT _rc2 EQUAL 0)
        set(_date "")
    endif()
endif()
if(_commit STREQUAL "")
    set(_commit "unknown (not built from a git checkout)")
endif()
if(_date STREQUAL "")
    set(_date "unknown")
endif()

set(_content "// Generated at build time; do not edit.
#pragma once
#define PELIO_BUILD_VERSION \"${VERSION}\"
#define PELIO_BUILD_COMMIT \"${_commit}\"
#define PELIO_BUILD_COMMIT_DATE \"${_date}\"
#define PELIO_BUILD_COMPILER \"${COMPILER}\"
#define PELIO_BUILD_COMPILER_VERSION \"${COMPILER_VERSION}\"
")

set(_old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" _old)
endif()
if(NOT _old STREQUAL _content)
    file(WRITE "${OUTPUT}" "${_content}")
endif()
