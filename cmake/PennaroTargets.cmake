# One shared library per source folder, built from every source file in it.
# Host and module link the same shared libraries, so they share one
# project-database object.
# The headers nearly every source of a target includes, parsed once per
# target instead of once per source: a third to a half of compiling one of
# them. The libraries and programs only where asked (PENNARO_PCH), so that
# the ordinary build still checks that every source of what is installed
# includes what it uses; the test programs, which take the GoogleTest and Qt
# headers in whole anyway, unless asked not to (PENNARO_PCH_TESTS).
function(pennaro_precompile target)
  cmake_parse_arguments(ARG "WIDGETS;TESTS" "" "" ${ARGN})
  if(NOT PENNARO_PCH AND NOT (ARG_TESTS AND PENNARO_PCH_TESTS))
    return()
  endif()
  set(headers)
  if(ARG_TESTS)
    list(APPEND headers ${CMAKE_SOURCE_DIR}/tests/support/QtGTest.h <gtest/gtest.h>)
  endif()
  list(APPEND headers <QString> <QStringList> <QList> <QByteArray> <QDateTime> <QMap> <QHash> <QVariant>
       <QFile> <QDir> <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <vector>)
  if(ARG_WIDGETS)
    list(APPEND headers <QWidget> <QDialog> <QLabel> <QLayout> <QPushButton> <QComboBox> <QLineEdit>
         <QApplication> <QPainter>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(pennaro_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} SHARED ${sources} ${headers})
  # Installed, the headers of every folder share include/pennaro/.
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
                                            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/pennaro>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  # The soname changes with the major version only: a host built against
  # 2.x keeps running on any later 2.y. scripts/check-abi.sh holds the
  # libraries to that against the baseline in abi/.
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME pennaro_${name}
    VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  if("Qt6::Widgets" IN_LIST ARG_DEPENDS)
    pennaro_precompile(${name} WIDGETS)
  else()
    pennaro_precompile(${name})
  endif()
endfunction()

# One test program per tests/ subfolder; every test case is its own CTest
# test with a timeout.
function(pennaro_folder_tests folder)
  cmake_parse_arguments(ARG "" "TIMEOUT;SUPPORT" "DEPENDS;LABELS" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT pennaro_test_support)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPENDS} ${ARG_SUPPORT} GTest::gtest GTest::gmock)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  # The test programs never ship: line tables give a failure's backtrace its
  # files and lines, at two thirds of the compiling time of full debugging
  # information. A debug build keeps it whole.
  target_compile_options(${exe} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  if(ARG_SUPPORT STREQUAL "pennaro_test_support_gui")
    pennaro_precompile(${exe} TESTS WIDGETS)
  else()
    pennaro_precompile(${exe} TESTS)
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${folder};${ARG_LABELS}"
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
