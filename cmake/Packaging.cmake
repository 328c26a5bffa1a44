# On Windows an installer and a zip instead.
if(WIN32)
    include(PackagingWindows)
    return()
endif()

# A Debian package: `cpack -G DEB` in the build folder gives
# mirubena_<version>_<arch>.deb, installable with `apt install ./mirubena_*.deb`.
set(CPACK_PACKAGE_NAME mirubena)
set(CPACK_PACKAGE_VENDOR "ミルベナ")
set(CPACK_PACKAGE_CONTACT "ミルベナ developers <mirubena@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "measure the area of plant leaves from a picture")
set(CPACK_PACKAGE_DESCRIPTION "ミルベナ is a learning aid for environmental studies. Pupils trace a leaf and a
reference figure of known area on a scanned picture; the program counts the
points of a sample grid inside each and computes the leaf's area. Results can
be saved to a Shift_JIS data file and printed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt 6 libraries, the platform plugins that open a window, and the Japanese
# fonts the window fonts are mapped onto. libqt6core6 brings ICU, which the
# data file's Shift_JIS codec needs.
# The font aliases use Qt Gui's font database from its private interface,
# which holds only within one minor release: the package says so. libcups2
# answers whether the default printer takes jobs.
math(EXPR qt_next_minor "${Qt6_VERSION_MINOR} + 1")
set(qt_gui_range "libqt6gui6 (>= ${Qt6_VERSION}), libqt6gui6 (<< ${Qt6_VERSION_MAJOR}.${qt_next_minor})")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), ${qt_gui_range}, libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libcups2, qt6-qpa-plugins, fonts-ipafont-gothic | fonts-vlgothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-vlgothic, qt6-translations-l10n, cups-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
