# What an installation holds, under any prefix (GNUInstallDirs):
#   bin/pennaro                                  the launcher
#   <libdir>/libpennaro_*.so.4                    the ledger libraries (versioned sonames)
#   <libdir>/pennaro/                             the module, the window library and the help page
#   include/pennaro/                              the ledger's public headers and the module's exports
#   <libdir>/cmake/Pennaro/, <libdir>/pkgconfig/   find_package(Pennaro) and pennaro.pc
#   share/applications, share/icons, share/man    the menu entry, its icon, the manual page
#   share/doc/pennaro/                            copyright and changelog
include(CMakePackageConfigHelpers)

set(PENNARO_LEDGER_FOLDERS common model collections analysis database)
set(PENNARO_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/pennaro)

# The whole ledger as one target for hosts: the project database and every
# layer under it.
add_library(ledger INTERFACE)
target_link_libraries(ledger INTERFACE database)
add_library(Pennaro::Ledger ALIAS ledger)
set_target_properties(ledger PROPERTIES EXPORT_NAME Ledger)
foreach(folder common model collections analysis database)
  string(SUBSTRING ${folder} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${folder} 1 -1 rest)
  set_target_properties(${folder} PROPERTIES EXPORT_NAME ${first}${rest})
endforeach()

install(TARGETS ${PENNARO_LEDGER_FOLDERS} ledger EXPORT PennaroTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The window libraries serve the module and the launcher only: they stay
# private beside the module, with no headers and no development link.
foreach(private widgets limits_editor year_overview register statements bank_import import_window)
  if(TARGET ${private})
    set_target_properties(${private} PROPERTIES INSTALL_RPATH "$ORIGIN:$ORIGIN/..")
    install(TARGETS ${private} LIBRARY DESTINATION ${PENNARO_MODULE_DIR} NAMELINK_SKIP)
  endif()
endforeach()

# Every header of the ledger folders, flat: they include each other by bare
# name. The module's header declares the two exports a host resolves.
set(public_headers ${CMAKE_SOURCE_DIR}/module/EksportyModulu.h)
foreach(folder ${PENNARO_LEDGER_FOLDERS})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(APPEND public_headers ${headers})
endforeach()
install(FILES ${public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pennaro)

# find_package(Pennaro): imported targets Pennaro::Ledger (and one per layer)
# and PENNARO_MODULE, the module's file for hosts that load it.
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Pennaro)
set(PENNARO_MODULE_FILE ${PENNARO_MODULE_DIR}/QZ.Ograniczenia.so)
install(EXPORT PennaroTargets NAMESPACE Pennaro:: DESTINATION ${config_dir})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/PennaroConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/packaging/PennaroConfig.cmake
                              INSTALL_DESTINATION ${config_dir}
                              PATH_VARS PENNARO_MODULE_FILE)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/packaging/PennaroConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/packaging/PennaroConfig.cmake
              ${CMAKE_BINARY_DIR}/packaging/PennaroConfigVersion.cmake
        DESTINATION ${config_dir})

# pkg-config: the prefix is found from the file's own place, so one file
# serves every prefix, a staged package included.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${pc_dir})
  set(PC_PREFIX ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH pc_up /${pc_dir} /)
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(PC_PREFIX "\${pcfiledir}/${pc_up}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/pennaro.pc.in ${CMAKE_BINARY_DIR}/packaging/pennaro.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/pennaro.pc DESTINATION ${pc_dir})

# The menu entry, its icon and the manual page.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pennaro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pennaro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Compressed as Debian wants them (gzip -9n: no name, no time stamp, so the
# same source gives the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(PENNARO_DEB_RELEASE 1)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(compressed)
foreach(pair "${CMAKE_SOURCE_DIR}/packaging/pennaro.1|pennaro.1.gz"
             "${CMAKE_BINARY_DIR}/packaging/changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 input)
  list(GET pair 1 output)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${output}
                     COMMAND ${GZIP_PROGRAM} -9n -c ${input} > ${CMAKE_BINARY_DIR}/packaging/${output}
                     DEPENDS ${input} VERBATIM)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/packaging/${output})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/pennaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pennaro)
