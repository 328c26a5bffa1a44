# The Windows package, two ways: `cpack` in the Windows build folder gives
# mirubena-<version>-windows-x64.exe, an installer in Japanese made with NSIS
# (cmake/NSIS.template.in), and mirubena-<version>-windows-x64.zip with the
# same files for machines where a teacher cannot install.
set(CPACK_PACKAGE_NAME mirubena)
set(CPACK_PACKAGE_VENDOR "ミルベナ")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "葉の面積を測る")
set(CPACK_PACKAGE_FILE_NAME mirubena-${PROJECT_VERSION}-windows-x64)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_MIRUBENA_ICON ${PROJECT_SOURCE_DIR}/data/icons/mirubena.ico)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_EXECUTABLE makensis)
include(CPack)
