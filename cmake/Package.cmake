# The Debian and RPM packages: exactly what `cmake --install` puts in place
# (the program, its manual page, menu entry, icons and AppStream metainfo)
# under /usr, with the documents Debian asks of every package. `cpack` in the
# build folder writes tolmerith_<version>_<architecture>.deb and
# tolmerith-<version>-1.<architecture>.rpm there.

set(CPACK_GENERATOR DEB RPM)
set(CPACK_PACKAGE_NAME tolmerith)
set(CPACK_PACKAGE_VENDOR "${TOLMERITH_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${TOLMERITH_PUBLISHER} <dev@tolmerith.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "erase the files you choose, content and all")
include(${CMAKE_CURRENT_LIST_DIR}/ManualPage.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The lines after the summary, in both packages; no semicolons, which CMake
# would take for list separators.
set(CPACK_PACKAGE_DESCRIPTION "\
A four-page wizard: add the files to erase with the file chooser, by
dropping them from a file manager or by pasting them, check their sizes,
types and dates in the list, and erase them. Each file is cut to nothing
and then deleted. Links, folders and special files are refused.")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The libraries come from the executable itself (dpkg-shlibdeps); the
# toolkit's window system plugins and the window's font do not show there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Not needed to run, but a window without them falls short: the window's font
# (Tahoma); the toolkit's own catalogues, which translate its file chooser and
# message buttons; and glyphs for the Japanese, Chinese and Hebrew texts,
# which Tahoma lacks (any CJK or Hebrew font a system already has will do).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-wine, qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk, fonts-wqy-microhei | fonts-noto-cjk, \
fonts-dejavu-core | fonts-noto-core")

# The package's copyright and its changelog, compressed as Debian has it.
set(package_docs ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
execute_process(
  COMMAND gzip -9 --no-name --stdout ${CMAKE_BINARY_DIR}/package/changelog
  OUTPUT_FILE ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
  DESTINATION ${package_docs})

include(${CMAKE_CURRENT_LIST_DIR}/PackageRpm.cmake)
include(CPack)
