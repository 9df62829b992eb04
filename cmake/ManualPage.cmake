# The manual page, made from the program's own --help and --version so that
# the two never disagree, compressed as Debian installs manual pages. Its
# NAME line is the package's summary. The program runs in the C locale, so
# the page is English whatever the language of whoever builds it.

find_program(HELP2MAN help2man REQUIRED)
set(manual_page ${CMAKE_BINARY_DIR}/package/tolmerith.1.gz)
add_custom_command(OUTPUT ${manual_page}
  COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_MESSAGES LC_ALL=C
          ${HELP2MAN} --no-info "--name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}"
          --output=${CMAKE_BINARY_DIR}/package/tolmerith.1 $<TARGET_FILE:tolmerith>
  COMMAND gzip -9 --no-name --force ${CMAKE_BINARY_DIR}/package/tolmerith.1
  DEPENDS tolmerith
  COMMENT "Writing the manual page from tolmerith --help"
  VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${manual_page})
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
