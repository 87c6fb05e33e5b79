# Turns each declared source folder into one library that sees only the
# headers of the libraries it uses (cmake/PelioLibraries.cmake), and links
# programs and tests against the libraries they use.

# Outside libraries every one of ours may use.
add_library(pelio_external INTERFACE)
target_link_libraries(pelio_external INTERFACE
    Qt6::Core Qt6::Gui Qt6::Network Qt6::Concurrent Qt6::Core5Compat Qt6::Xml
    ZLIB::ZLIB OpenMP::OpenMP_CXX Threads::Threads ${CMAKE_DL_LIBS})

# Heavy standard and toolkit headers that most sources include; compiled once
# and reused by every library with the same flags.
set(PELIO_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstring> <functional> <iostream> <limits> <map> <memory>
    <mutex> <set> <sstream> <string> <utility> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QObject> <QRegularExpression> <QString> <QStringList>
    <QTextStream> <QUrl> <QXmlStreamReader> <QXmlStreamWriter>)
# C sources, should a library get any, go without.
list(TRANSFORM PELIO_PCH_HEADERS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")

# Declares src/<folder> with the libraries it uses (USES ...), in order.
# VIEWER marks a folder built only with the viewer. "Compat/*" declares every
# src/Compat/<Name> not declared by a line of its own.
function(pelio_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "VIEWER" "" "USES")
    if(folder STREQUAL "Compat/*")
        file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Compat/*)
        list(SORT _dirs)
        foreach(d ${_dirs})
            get_filename_component(_n ${d} NAME)
            get_property(_known GLOBAL PROPERTY PELIO_DECLARED_Compat${_n} SET)
            if(IS_DIRECTORY ${d} AND NOT _known)
                _pelio_declare(Compat/${_n} "${arg_VIEWER}" "${arg_USES}")
            endif()
        endforeach()
    else()
        _pelio_declare(${folder} "${arg_VIEWER}" "${arg_USES}")
    endif()
endfunction()

function(_pelio_declare folder viewer uses)
    string(REPLACE "/" "" name ${folder})
    get_property(_known GLOBAL PROPERTY PELIO_DECLARED_${name} SET)
    if(_known)
        message(FATAL_ERROR "cmake/PelioLibraries.cmake: ${folder} is listed twice.")
    endif()
    set(_uses "")
    set(_closure "")
    foreach(u ${uses})
        string(REPLACE "/" "" un ${u})
        get_property(_ok GLOBAL PROPERTY PELIO_DECLARED_${un} SET)
        if(NOT _ok)
            message(FATAL_ERROR "cmake/PelioLibraries.cmake: ${folder} uses ${u}, which is not listed above it. "
                            "Every use must point down the list.")
        endif()
        get_property(_sub GLOBAL PROPERTY PELIO_CLOSURE_${un})
        list(APPEND _uses ${un})
        list(APPEND _closure ${un} ${_sub})
    endforeach()
    list(REMOVE_DUPLICATES _closure)
    set_property(GLOBAL PROPERTY PELIO_DECLARED_${name} ${folder})
    set_property(GLOBAL PROPERTY PELIO_USES_${name} ${_uses})
    set_property(GLOBAL PROPERTY PELIO_CLOSURE_${name} ${_closure})
    set_property(GLOBAL APPEND PROPERTY PELIO_DECLARED_FOLDERS ${folder})

    set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
    if(NOT IS_DIRECTORY ${dir} OR (viewer AND NOT PELIO_HAVE_VIEWER))
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY PELIO_PRESENT_FOLDERS ${folder})
    # main.cxx is a program's entry and stays out of the library.
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cxx ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.qrc)
    list(FILTER srcs EXCLUDE REGEX "/main\\.cxx$")
    if(NOT srcs)
        return()
    endif()
    set(impl ${srcs})
    list(FILTER impl INCLUDE REGEX "\\.(cxx|cpp|c)$")
    pelio_resolve_libraries(_link ${_uses})
    if(impl)
        add_library(pelio_${name} STATIC ${srcs})
        target_include_directories(pelio_${name} PUBLIC ${dir})
        target_link_libraries(pelio_${name} PUBLIC ${_link} pelio_external)
        if(viewer)
            target_link_libraries(pelio_${name} PUBLIC Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets)
        endif()
        _pelio_precompile(pelio_${name} "${viewer}")
        if(PELIO_UNITY_BUILD)
            set_target_properties(pelio_${name} PROPERTIES UNITY_BUILD ON)
            # Every enumeration source has the same file-local helpers.
            set(_enums ${impl})
            list(FILTER _enums INCLUDE REGEX "Enum\\.cxx$")
            if(_enums)
                set_source_files_properties(${_enums} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endif()
    else()
        add_library(pelio_${name} INTERFACE ${srcs})
        target_include_directories(pelio_${name} INTERFACE ${dir})
        target_link_libraries(pelio_${name} INTERFACE ${_link} pelio_external)
    endif()
endfunction()

# One precompiled header for the libraries, one for the viewer's (other
# toolkit definitions), each built by the first library that needs it.
function(_pelio_precompile target viewer)
    if(NOT PELIO_PCH)
        return()
    endif()
    set(slot PELIO_PCH_OWNER)
    if(viewer)
        set(slot PELIO_PCH_OWNER_VIEWER)
    endif()
    get_property(owner GLOBAL PROPERTY ${slot})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${PELIO_PCH_HEADERS})
        set_property(GLOBAL PROPERTY ${slot} ${target})
    endif()
endfunction()

# The library targets that stand for the given names: a name whose folder has
# no library yet stands for the libraries it uses.
function(pelio_resolve_libraries out)
    set(result "")
    foreach(n ${ARGN})
        string(REPLACE "/" "" n ${n})
        if(TARGET pelio_${n})
            list(APPEND result pelio_${n})
        else()
            get_property(_sub GLOBAL PROPERTY PELIO_USES_${n})
            if(_sub)
                pelio_resolve_libraries(_r ${_sub})
                list(APPEND result ${_r})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES result)
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Maps each header of the declared folders to its library (variables
# _pelio_owner_<header>); called once, after the last library is declared,
# from the top directory so that every directory sees the map.
macro(pelio_map_headers)
    get_property(_folders GLOBAL PROPERTY PELIO_PRESENT_FOLDERS)
    foreach(_f ${_folders})
        string(REPLACE "/" "" _fn ${_f})
        file(GLOB _hs ${CMAKE_SOURCE_DIR}/src/${_f}/*.h)
        foreach(_h ${_hs})
            get_filename_component(_hn ${_h} NAME)
            set(_pelio_owner_${_hn} ${_fn})
        endforeach()
    endforeach()
endmacro()

# Sets <prefix>_LIBRARIES to the libraries whose headers the given files
# include. With LIBRARY and ALLOWED, also sets <prefix>_ERRORS to one line per
# include of a header from any library not allowed.
function(_pelio_scan_includes prefix)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIBRARY" "ALLOWED;FILES")
    set(libs "")
    set(errors "")
    foreach(f ${arg_FILES})
        file(STRINGS ${f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        list(TRANSFORM _lines REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*/)?([^\"/]*)\".*$" "\\2")
        foreach(_hn ${_lines})
            if(DEFINED _pelio_owner_${_hn})
                set(_owner ${_pelio_owner_${_hn}})
                list(APPEND libs ${_owner})
                if(arg_LIBRARY AND NOT _owner STREQUAL arg_LIBRARY AND NOT _owner IN_LIST arg_ALLOWED)
                    file(RELATIVE_PATH _relf ${CMAKE_SOURCE_DIR} ${f})
                    string(APPEND errors "  library ${arg_LIBRARY}: ${_relf} includes \"${_hn}\" of library "
                                         "${_owner}, which ${arg_LIBRARY} does not use\n")
                endif()
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES libs)
    set(${prefix}_LIBRARIES ${libs} PARENT_SCOPE)
    set(${prefix}_ERRORS "${errors}" PARENT_SCOPE)
endfunction()

# Fails the configuration when a source folder has no line of its own in the
# list or when a library includes a header of a library it does not use.
function(pelio_check_layering)
    string(TIMESTAMP _t0 "%s%f")
    get_property(_declared GLOBAL PROPERTY PELIO_DECLARED_FOLDERS)
    file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/src/* ${CMAKE_SOURCE_DIR}/src/Compat/*)
    foreach(d ${_dirs})
        file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/src ${d})
        if(IS_DIRECTORY ${d} AND NOT _rel STREQUAL "Compat" AND NOT _rel IN_LIST _declared)
            message(FATAL_ERROR "src/${_rel} is not in cmake/PelioLibraries.cmake: add a line for it in its place "
                                "in the order, with the libraries it uses.")
        endif()
    endforeach()

    get_property(_folders GLOBAL PROPERTY PELIO_PRESENT_FOLDERS)
    set(_errors "")
    foreach(f ${_folders})
        string(REPLACE "/" "" name ${f})
        get_property(_closure GLOBAL PROPERTY PELIO_CLOSURE_${name})
        file(GLOB _srcs ${CMAKE_SOURCE_DIR}/src/${f}/*.h ${CMAKE_SOURCE_DIR}/src/${f}/*.cxx
             ${CMAKE_SOURCE_DIR}/src/${f}/*.cpp ${CMAKE_SOURCE_DIR}/src/${f}/*.c)
        _pelio_scan_includes(_scan LIBRARY ${name} ALLOWED ${_closure} FILES ${_srcs})
        string(APPEND _errors "${_scan_ERRORS}")
    endforeach()
    string(TIMESTAMP _t1 "%s%f")
    math(EXPR _ms "(${_t1} - ${_t0}) / 1000")
    message(STATUS "Layering check: ${_ms} ms")
    if(_errors)
        message(FATAL_ERROR "Layering violation: a library may include only headers of the libraries it uses, "
                            "as listed in cmake/PelioLibraries.cmake (uses point down the list). Move the code "
                            "to the right library instead of adding a use that points up.\n${_errors}")
    endif()
endfunction()

# Links target against the libraries whose headers the given sources include,
# plus the named folders' libraries.
function(pelio_link_for_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES")
    _pelio_scan_includes(_scan FILES ${arg_SOURCES})
    set(_names ${arg_FOLDERS} ${_scan_LIBRARIES})
    list(REMOVE_DUPLICATES _names)
    pelio_resolve_libraries(_libs ${_names})
    target_link_libraries(${target} PRIVATE ${_libs} pelio_external)
endfunction()

# Links a program against what its entry folder uses.
function(pelio_link_folder target folder)
    pelio_link_for_sources(${target} FOLDERS ${folder} SOURCES ${ARGN})
endfunction()
