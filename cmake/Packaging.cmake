# Release packages: VelmoShell and VelmoUpdater side by side in /usr/bin, so the update manager
# finds the updater next to the program. A .deb always; an .rpm too where rpmbuild exists.
# Build them with `cmake --build <dir> --target package` in a Release build configured with the
# release key (-DVELMO_RELEASE_KEY, cmake/ReleaseKey.cmake), then sign and index the folder that
# will be served with scripts/make-release-index.py. A test build has no package target.
if(VELMO_TEST_BUILD)
  return()
endif()
set(CPACK_PACKAGE_NAME "velmoshell")
set(CPACK_PACKAGE_VENDOR "VelmoShell")
set(CPACK_PACKAGE_CONTACT "VelmoShell developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "SSH client with tabbed terminals, SFTP transfers and saved sessions")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "net")
# Runtime dependencies (Qt, libssh2, OpenSSL) are read from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

find_program(VELMO_RPMBUILD rpmbuild)
if(VELMO_RPMBUILD)
  list(APPEND CPACK_GENERATOR "RPM")
  set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
  set(CPACK_RPM_PACKAGE_GROUP "Applications/Internet")
  set(CPACK_RPM_PACKAGE_AUTOREQ ON)
endif()

include(CPack)
