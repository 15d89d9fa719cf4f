# Run by CPack after it has made the .deb (CPACK_POST_BUILD_SCRIPTS). CPack
# adds postinst and postrm scripts that only call ldconfig; the package's
# ldconfig trigger does that job, so the package is rebuilt without them and
# has no maintainer scripts at all.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(EXISTS "${path}")
      file(READ "${path}" text)
      # Anything beyond CPack's ldconfig call is kept.
      string(REGEX REPLACE "#![^\n]*\n|set -e\n|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then\n|[ \t]*ldconfig\n|fi\n|[ \t\n]" ""
             rest "${text}")
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "${script} does more than call ldconfig:\n${text}")
      endif()
      file(REMOVE "${path}")
    endif()
  endforeach()
  # The shlibs file speaks for the public libraries only: the window
  # library in the module's folder is no one else's to link.
  set(shlibs "${tree}/DEBIAN/shlibs")
  if(EXISTS "${shlibs}")
    file(STRINGS "${shlibs}" lines)
    set(kept "")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "^([^ ]+) ([^ ]+) " _ "${line}")
      file(GLOB public "${tree}/usr/lib/${CMAKE_MATCH_1}.so.${CMAKE_MATCH_2}"
                       "${tree}/usr/lib/*/${CMAKE_MATCH_1}.so.${CMAKE_MATCH_2}")
      if(public)
        string(APPEND kept "${line}\n")
      endif()
    endforeach()
    file(WRITE "${shlibs}" "${kept}")
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
