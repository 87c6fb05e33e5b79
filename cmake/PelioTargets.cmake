# Helpers that turn each source folder into one static library and link
# programs and tests against all of them.

# Every folder's headers are reachable by bare name, as the sources include them.
add_library(pelio_includes INTERFACE)
file(GLOB _pelio_src_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
foreach(d ${_pelio_src_dirs})
  if(IS_DIRECTORY ${d})
    get_filename_component(_n ${d} NAME)
    if(_n STREQUAL "Compat")
      file(GLOB _compat_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${d}/*)
      foreach(c ${_compat_dirs})
        if(IS_DIRECTORY ${c})
          target_include_directories(pelio_includes INTERFACE ${c})
        endif()
      endforeach()
    else()
      target_include_directories(pelio_includes INTERFACE ${d})
    endif()
  endif()
endforeach()
target_include_directories(pelio_includes INTERFACE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(pelio_includes INTERFACE
  Qt6::Core Qt6::Gui Qt6::Network Qt6::Concurrent Qt6::Core5Compat Qt6::Xml
  ZLIB::ZLIB OpenMP::OpenMP_CXX Threads::Threads ${CMAKE_DL_LIBS})


# Adds src/<folder> as library pelio_<Name> when it holds sources. main.cxx
# files are program entries and stay out of the libraries.
function(pelio_add_folder_library folder)
  set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
  if(NOT IS_DIRECTORY ${dir})
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cxx ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cxx$")
  set(has_impl OFF)
  foreach(s ${srcs})
    if(s MATCHES "\\.(cxx|cpp|c)$")
      set(has_impl ON)
    endif()
  endforeach()
  if(NOT has_impl)
    return()
  endif()
  string(REPLACE "/" "" name ${folder})
  add_library(pelio_${name} STATIC ${srcs})
  target_link_libraries(pelio_${name} PUBLIC pelio_includes)
  if(folder STREQUAL "GuiQt")
    target_link_libraries(pelio_${name} PUBLIC Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets)
  endif()
  set_property(GLOBAL APPEND PROPERTY PELIO_LIBRARIES pelio_${name})
endfunction()

# Links a program or test against every non-viewer library; the group lets
# libraries call each other whatever their order.
function(pelio_link_all target)
  get_property(libs GLOBAL PROPERTY PELIO_LIBRARIES)
  list(REMOVE_ITEM libs pelio_GuiQt)
  if(libs)
    string(REPLACE ";" "," _csv "${libs}")
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${_csv}>")
  endif()
  target_link_libraries(${target} PRIVATE pelio_includes)
endfunction()
