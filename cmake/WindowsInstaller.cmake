# The Windows installer: tolmerith-<version>-<x86|x64>.msi, made by
# msitools' wixl from assets/windows/tolmerith.wxs, the one description both
# architectures share. Built with the program, into TOLMERITH_INSTALLER_DIR
# (the build folder unless set; the scripts set the folder both builds share).

find_program(WIXL_EXECUTABLE wixl)
if(NOT WIXL_EXECUTABLE)
  message(FATAL_ERROR "wixl is missing (Debian package wixl), which makes the Windows installer; "
                      "scripts/build-windows installs it")
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(msi_arch x64)
  set(msi_program_files ProgramFiles64Folder)
  set(msi_win64 yes)
else()
  set(msi_arch x86)
  set(msi_program_files ProgramFilesFolder)
  set(msi_win64 no)
endif()

# Notepad on older Windows shows a text with bare line feeds as one line.
set(msi_license ${PROJECT_BINARY_DIR}/installer/LICENSE.txt)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REPLACE "\n" "\r\n" license_text "${license_text}")
file(WRITE ${msi_license} "${license_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

find_program(MSIBUILD_EXECUTABLE msibuild)
if(NOT MSIBUILD_EXECUTABLE)
  message(FATAL_ERROR "msibuild is missing (Debian package msitools), which completes the Windows installer; "
                      "scripts/build-windows installs it")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(msi_source ${PROJECT_SOURCE_DIR}/assets/windows/tolmerith.wxs)
set(msi_program ${PROJECT_BINARY_DIR}/tolmerith.exe)
get_target_property(msi_icon tolmerith_generated ICON_FILE)
get_target_property(msi_shell_texts tolmerith_generated SHELL_TEXTS_WXI)
get_filename_component(msi_shell_texts_folder ${msi_shell_texts} DIRECTORY)
set(TOLMERITH_INSTALLER_DIR ${PROJECT_BINARY_DIR} CACHE PATH "Where the build writes the Windows installer")
set(TOLMERITH_MSI ${TOLMERITH_INSTALLER_DIR}/tolmerith-${PROJECT_VERSION}-${msi_arch}.msi)
# wixl looks files up from its working folder and takes no absolute paths.
foreach(input program icon license)
  cmake_path(RELATIVE_PATH msi_${input} BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE msi_relative_${input})
endforeach()

add_custom_command(
  OUTPUT ${TOLMERITH_MSI}
  COMMAND ${WIXL_EXECUTABLE} --arch ${msi_arch} --output ${TOLMERITH_MSI}
          -D Version=${PROJECT_VERSION} -D Publisher=${TOLMERITH_PUBLISHER}
          -D Program=${msi_relative_program} -D Icon=${msi_relative_icon} -D License=${msi_relative_license}
          -D ProgramFilesFolder=${msi_program_files} -D Win64=${msi_win64}
          -I ${msi_shell_texts_folder} ${msi_source}
  # The shortcuts' name and tooltip from the program's string tables, which
  # wixl has no attributes for.
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/ui2win/msi_shortcuts.py
          --header ${TOLMERITH_SHELL_TEXTS} --file tolmerith.exe --msibuild ${MSIBUILD_EXECUTABLE} ${TOLMERITH_MSI}
          StartMenuShortcut::startMenuTip SendToShortcut:sendToName:sendToTip
  DEPENDS ${msi_source} tolmerith tolmerith_generated ${msi_icon} ${msi_license} ${msi_shell_texts}
          ${TOLMERITH_SHELL_TEXTS} ${PROJECT_SOURCE_DIR}/tools/ui2win/msi_shortcuts.py
          ${PROJECT_SOURCE_DIR}/tools/ui2win/shell_texts.py
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Writing the installer tolmerith-${PROJECT_VERSION}-${msi_arch}.msi"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${TOLMERITH_MSI})
