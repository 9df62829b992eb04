# The RPM package, for Fedora, openSUSE and their family: the same files as
# the Debian package, with the header fields RPM systems carry. `cpack` writes
# tolmerith-<version>-1.<architecture>.rpm beside the .deb; rpmbuild names it.
# Included by Package.cmake once the fields both packages share are set.

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_GROUP Applications/File)
# The project has no public address yet; the metainfo's screenshots are
# under the same reserved domain.
set(CPACK_RPM_PACKAGE_URL https://tolmerith.invalid/)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# RPM summaries start with a capital, as the metainfo's does.
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 first_letter)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 rest_of_summary)
string(TOUPPER "${first_letter}" first_letter)
set(CPACK_RPM_PACKAGE_SUMMARY "${first_letter}${rest_of_summary}")

# Installed under /usr only: the menu entry and the file managers' actions
# start the program by name from the system's PATH.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# Who built it, as the Packager tag; and no /usr/lib/.build-id links, which
# only join a program to a debuginfo package and this one has none.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _build_id_links none")

# Requires come from the executable's own library needs (rpmbuild's ELF
# dependency generator), and Provides from the desktop entry and metainfo,
# which is how software centres find the package. RPM systems ship the
# toolkit's window system plugins with its Gui library, so they come with
# libQt6Gui.so.6 and need no line of their own.
set(CPACK_RPM_PACKAGE_AUTOREQPROV ON)

# Folders that the system's base packages own stay theirs: filesystem's, and
# the size folders of hicolor-icon-theme (each fixed size its index lists). The
# package owns only its own, and the file managers' action folders, whose
# file managers it does not require.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/applications /usr/share/man /usr/share/man/man1 /usr/share/metainfo
  /usr/share/icons /usr/share/icons/hicolor)
foreach(size 16 22 24 32 36 48 64 72 96 128 192 256 512)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()

# RPM's %changelog, from the Debian changelog's entries: each one's date,
# author and version first, then its items.
function(rpm_changelog debian_changelog rpm_changelog)
  file(STRINGS ${debian_changelog} lines)
  set(entries "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
      set(items "")
    elseif(line MATCHES "^  \\* (.*)")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      string(APPEND entries "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} "
        "${CMAKE_MATCH_1} - ${version}-${CPACK_RPM_PACKAGE_RELEASE}\n${items}\n")
    endif()
  endforeach()
  file(WRITE ${rpm_changelog} "${entries}")
endfunction()
rpm_changelog(${CMAKE_BINARY_DIR}/package/changelog ${CMAKE_BINARY_DIR}/package/rpm-changelog)
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_BINARY_DIR}/package/rpm-changelog)
