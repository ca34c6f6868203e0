# Installation and the Debian package.

# Until the project has a public address this is a placeholder, and the one
# complaint lintian keeps (bogus-mail-host). A distributor sets the real one:
#   cmake --preset dev -DDENGEVAR_BAKIMCI="Ad Soyad <adres@alan.adi>"
set(DENGEVAR_BAKIMCI "Dengevar geliştiricileri <dengevar@localhost>"
    CACHE STRING "Maintainer of the Debian package (placeholder address)")

# The release history is written by hand in Debian's changelog format; its
# newest entry must be the version being built, and gives the release date
# that the manual pages and the AppStream metadata show.
set(DENGEVAR_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DENGEVAR_CHANGELOG})
# dpkg-parsechangelog reads it as Debian's tools do (dpkg-dev).
find_program(DENGEVAR_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
function(dengevar_changelog_alani alan degisken)
  execute_process(
    COMMAND ${DENGEVAR_DPKG_PARSECHANGELOG} -l ${DENGEVAR_CHANGELOG} -S ${alan}
    OUTPUT_VARIABLE deger ERROR_VARIABLE hata RESULT_VARIABLE kod
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT kod STREQUAL "0" OR deger STREQUAL "")
    message(FATAL_ERROR "packaging/changelog: no ${alan} in the newest entry: ${hata}")
  endif()
  set(${degisken} "${deger}" PARENT_SCOPE)
endfunction()
dengevar_changelog_alani(Version changelog_surumu)
if(NOT changelog_surumu STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: the newest entry is ${changelog_surumu}, the project "
                      "is ${PROJECT_VERSION}; write the release's entry first")
endif()
# The release date is the entry's time in UTC, as reproducible builds take
# it (SOURCE_DATE_EPOCH), whatever the machine's clock and zone.
dengevar_changelog_alani(Timestamp changelog_zamani)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(eski_epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${changelog_zamani})
string(TIMESTAMP DENGEVAR_SURUM_TARIHI "%Y-%m-%d" UTC)
if(DEFINED eski_epoch)
  set(ENV{SOURCE_DATE_EPOCH} "${eski_epoch}")
else()
  unset(ENV{SOURCE_DATE_EPOCH})
endif()

set(DENGEVAR_PAKET_DIR ${PROJECT_BINARY_DIR}/paket)
set(DENGEVAR_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/dengevar)

# changelog.gz: compressed without name or time stamp, so builds are reproducible.
add_custom_command(
  OUTPUT ${DENGEVAR_PAKET_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DENGEVAR_PAKET_DIR}
  COMMAND gzip -9nc ${DENGEVAR_CHANGELOG} > ${DENGEVAR_PAKET_DIR}/changelog.gz
  DEPENDS ${DENGEVAR_CHANGELOG}
  COMMENT "Compressing the changelog"
  VERBATIM)
set(DENGEVAR_PAKET_DOSYALARI ${DENGEVAR_PAKET_DIR}/changelog.gz)
install(FILES ${DENGEVAR_PAKET_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${DENGEVAR_DOCDIR})

# Manual pages: a template per program, and per subcommand of dengevar-hesap
# (the page dengevar-hesap-sayac for `dengevar-hesap sayac`), with its own
# --help set in, so a new option shows in the page at the next build. A build
# for another machine cannot run its programs, nor can the fuzz build need
# pages. tests/install checks every page of this list.
set(DENGEVAR_MAN_SAYFALARI dengevar-hesap dengevar-hesap-sayac dengevar-hesap-rezonans
                           dengevar-hesap-profil)
if(DENGEVAR_UI AND TARGET dengevar)
  list(APPEND DENGEVAR_MAN_SAYFALARI dengevar)
endif()
if(NOT CMAKE_CROSSCOMPILING AND NOT DENGEVAR_FUZZ)
  foreach(ad ${DENGEVAR_MAN_SAYFALARI})
    set(program ${ad})
    set(alt_komut "")
    if(ad MATCHES "^dengevar-hesap-(.+)$")
      set(program dengevar-hesap)
      set(alt_komut ${CMAKE_MATCH_1})
    endif()
    set(sablon ${PROJECT_SOURCE_DIR}/packaging/man/${ad}.1.in)
    set(sayfa ${DENGEVAR_PAKET_DIR}/man/${ad}.1)
    add_custom_command(
      OUTPUT ${sayfa} ${sayfa}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${DENGEVAR_PAKET_DIR}/man
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DALT_KOMUT=${alt_komut}
              -DSABLON=${sablon} -DCIKTI=${sayfa} -DPROJECT_VERSION=${PROJECT_VERSION}
              -DDENGEVAR_SURUM_TARIHI=${DENGEVAR_SURUM_TARIHI}
              -P ${PROJECT_SOURCE_DIR}/packaging/man-yap.cmake
      DEPENDS ${program} ${sablon} ${PROJECT_SOURCE_DIR}/packaging/man-yap.cmake
              ${DENGEVAR_CHANGELOG}
      COMMENT "Writing the manual page ${ad}(1)"
      VERBATIM)
    list(APPEND DENGEVAR_PAKET_DOSYALARI ${sayfa}.gz)
    install(FILES ${sayfa}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endif()
add_custom_target(dengevar_paket_dosyalari ALL DEPENDS ${DENGEVAR_PAKET_DOSYALARI})

install(TARGETS dengevar-hesap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(DENGEVAR_UI AND TARGET dengevar)
  install(TARGETS dengevar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The desktop entry, the AppStream metadata and the plant file type share
  # the application's reverse-DNS id.
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.dengevar.Dengevar.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/resources/org.dengevar.Dengevar.metainfo.xml.in
                 ${DENGEVAR_PAKET_DIR}/org.dengevar.Dengevar.metainfo.xml @ONLY)
  install(FILES ${DENGEVAR_PAKET_DIR}/org.dengevar.Dengevar.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.dengevar.Dengevar.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME org.dengevar.Dengevar.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/main/dengevar.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME dengevar)
set(CPACK_PACKAGE_VENDOR "Dengevar")
set(CPACK_PACKAGE_CONTACT "${DENGEVAR_BAKIMCI}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reactive-power compensation calculator for low-voltage plants")
# Read here: CPack would escape the text of a description file as XML.
file(READ ${PROJECT_SOURCE_DIR}/packaging/aciklama.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
# Libraries come from dpkg-shlibdeps; the plugins and fonts are loaded at run
# time, so they are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4), qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
