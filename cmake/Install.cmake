# Installation and the Debian package.
install(TARGETS dengevar-hesap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(DENGEVAR_UI AND TARGET dengevar)
  install(TARGETS dengevar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/dengevar.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/main/dengevar.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME dengevar)
set(CPACK_PACKAGE_VENDOR "Dengevar")
set(CPACK_PACKAGE_CONTACT "Dengevar maintainers <dengevar@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reactive-power compensation calculator for low-voltage installations")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Libraries come from dpkg-shlibdeps; the plugins and fonts are loaded at run
# time, so they are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4), qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
