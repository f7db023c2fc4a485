# Helpers shared by every module's CMakeLists.txt.

# A business library: links Qt Core and Qt Sql only (never a GUI module).
# Registered so that the configure step can check the whole link closure.
set_property(GLOBAL PROPERTY MORVANE_BUSINESS_LIBRARIES "")
set_property(GLOBAL PROPERTY MORVANE_TEST_DIRS "")
# Libraries that may draw (Qt Gui, PrintSupport) but never use widgets.
set_property(GLOBAL PROPERTY MORVANE_NO_WIDGETS_LIBRARIES "")

function(morvane_business_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  set_property(GLOBAL APPEND PROPERTY MORVANE_BUSINESS_LIBRARIES ${name})
endfunction()

# A module's tests live in <module>/tests; they are added once every library
# target exists, so a test may link any of them.
function(morvane_tests_in dir)
  set_property(GLOBAL APPEND PROPERTY MORVANE_TEST_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
endfunction()

function(morvane_add_module_tests)
  get_property(dirs GLOBAL PROPERTY MORVANE_TEST_DIRS)
  foreach(dir IN LISTS dirs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" bin ${rel})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/tests/${bin})
  endforeach()
endfunction()

# morvane_test(NAME [GUI] SOURCES ... LIBS ...): one GoogleTest executable,
# its cases registered with CTest. GUI tests run under the offscreen platform
# get a QApplication, the others a QCoreApplication.
function(morvane_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    set(main MorvaneGuiTestMain)
  else()
    set(main MorvaneTestMain)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${main} MorvaneTestSupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "MORVANE_NEWDB=$<TARGET_FILE:morvane-newdb>"
    DISCOVERY_TIMEOUT 60)
endfunction()

function(_morvane_collect_links target out)
  set(seen ${${out}})
  if(NOT TARGET ${target} OR ${target} IN_LIST seen)
    set(${out} ${seen} PARENT_SCOPE)
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(l ${target} LINK_LIBRARIES)
    if(l)
      list(APPEND links ${l})
    endif()
  endif()
  get_target_property(il ${target} INTERFACE_LINK_LIBRARIES)
  if(il)
    list(APPEND links ${il})
  endif()
  foreach(dep IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
    if(dep MATCHES "^Qt6?::(Widgets|Gui|PrintSupport)$")
      list(APPEND seen "GUI:${dep}")
    elseif(TARGET ${dep})
      _morvane_collect_links(${dep} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure step when a business library reaches a GUI module.
function(morvane_check_business_libraries)
  get_property(libs GLOBAL PROPERTY MORVANE_BUSINESS_LIBRARIES)
  foreach(lib IN LISTS libs)
    set(closure "")
    _morvane_collect_links(${lib} closure)
    foreach(item IN LISTS closure)
      if(item MATCHES "^GUI:(.*)$")
        message(FATAL_ERROR "Business library ${lib} links ${CMAKE_MATCH_1}; only app/, reports/ and platform/gui may link Qt GUI modules.")
      endif()
    endforeach()
  endforeach()
  get_property(libs GLOBAL PROPERTY MORVANE_NO_WIDGETS_LIBRARIES)
  foreach(lib IN LISTS libs)
    set(closure "")
    _morvane_collect_links(${lib} closure)
    if("GUI:Qt6::Widgets" IN_LIST closure OR "GUI:Qt::Widgets" IN_LIST closure)
      message(FATAL_ERROR "Library ${lib} links Qt Widgets; the report engine draws with Qt Gui only.")
    endif()
  endforeach()
endfunction()
