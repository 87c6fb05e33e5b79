# Configures scratch copies of the tree that break the library order and
# expects each configuration to fail, naming both libraries and the culprit.
# Run with cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P this file.

set(_copy ${WORK_DIR}/tree)
set(_build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${_copy})
file(COPY ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/cmake ${SOURCE_DIR}/src DESTINATION ${_copy})

function(expect_failure what)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${_copy} -B ${_build} -G ${GENERATOR} -DPELIO_BUILD_TESTS=OFF -DPELIO_BUILD_BENCH=OFF
                        -DPELIO_BUILD_VIEWER=OFF -DPELIO_PCH=OFF
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0)
        message(FATAL_ERROR "${what}: configuring succeeded, expected a failure")
    endif()
    foreach(needle ${ARGN})
        string(FIND "${out}${err}" "${needle}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${what}: the failure does not mention \"${needle}\":\n${err}")
        endif()
    endforeach()
    message(STATUS "${what}: fails as expected")
endfunction()

# A low library reaching up into a higher one.
file(WRITE ${_copy}/src/Xml/UpwardProbe.cxx "#include \"PaletteColorMapping.h\"\n")
expect_failure("include pointing up" "library Xml" "library Palette" "src/Xml/UpwardProbe.cxx"
                              "PaletteColorMapping.h")
file(REMOVE ${_copy}/src/Xml/UpwardProbe.cxx)

# A declared use that points up the list.
file(READ ${_copy}/cmake/PelioLibraries.cmake _list)
string(REPLACE "pelio_library(Xml USES Common)" "pelio_library(Xml USES Scenes Common)" _list "${_list}")
file(WRITE ${_copy}/cmake/PelioLibraries.cmake "${_list}")
expect_failure("use pointing up" "Xml uses Scenes" "not listed above it")

file(REMOVE_RECURSE ${WORK_DIR})
