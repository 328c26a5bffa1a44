# What mirubena.exe needs beside it on Windows, where nothing of Qt or of the
# MinGW runtime is installed: the Qt DLLs, the plugins in their folders, Qt's
# Japanese texts and a qt.conf that keeps Qt looking in the program's folder.
# The same files are copied beside the programs in the build folder, so the
# tests under Wine run with exactly what the package ships.

set(mirubena_qt_dlls
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::PrintSupport>)
# BMP is built into Qt Gui; JPEG is a plugin.
set(mirubena_qt_plugins
    platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
    imageformats $<TARGET_FILE:Qt6::QJpegPlugin>)

# The MinGW runtime the compiler links against: C++, its exception support,
# and the posix threads. The compiler says where it keeps each (its own
# folder, or the MinGW library folder), whichever version and thread model it is.
set(mirubena_mingw_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    # A name the compiler does not find comes back as it went in.
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know the MinGW runtime ${dll}"
                            " (g++-mingw-w64-x86-64-posix)")
    endif()
    file(REAL_PATH "${found}" found)
    list(APPEND mirubena_mingw_dlls "${found}")
endforeach()

# Qt's own buttons in Japanese (はい, いいえ, キャンセル). Qt for Windows is
# built without its translations, so they come from the host's Qt, whose
# qtpaths says where it keeps them: the file is the same on every system.
set(mirubena_host_qtpaths "")
if(TARGET Qt6::qtpaths)
    foreach(property IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_NONE)
        get_target_property(location Qt6::qtpaths ${property})
        if(location)
            set(mirubena_host_qtpaths "${location}")
            break()
        endif()
    endforeach()
endif()
if(NOT mirubena_host_qtpaths)
    find_program(mirubena_host_qtpaths_program NAMES qtpaths6 qtpaths NO_CMAKE_FIND_ROOT_PATH)
    set(mirubena_host_qtpaths "${mirubena_host_qtpaths_program}")
endif()
set(mirubena_host_translations "")
if(mirubena_host_qtpaths)
    execute_process(COMMAND ${mirubena_host_qtpaths} --query QT_INSTALL_TRANSLATIONS
                    OUTPUT_VARIABLE mirubena_host_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
find_file(mirubena_qtbase_ja qtbase_ja.qm PATHS "${mirubena_host_translations}"
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
set(mirubena_qt_conf ${CMAKE_CURRENT_LIST_DIR}/../data/windows/qt.conf)

install(TARGETS mirubena RUNTIME DESTINATION .)
install(FILES ${mirubena_qt_dlls} ${mirubena_mingw_dlls} ${mirubena_qt_conf} DESTINATION .)
set(plugins ${mirubena_qt_plugins})
while(plugins)
    list(POP_FRONT plugins folder file)
    install(FILES ${file} DESTINATION ${folder})
endwhile()
if(mirubena_qtbase_ja)
    install(FILES ${mirubena_qtbase_ja} DESTINATION translations)
else()
    message(WARNING "qtbase_ja.qm not found in the host Qt's translations \"${mirubena_host_translations}\""
                    " (qt6-translations-l10n): Qt's own buttons will be in English")
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../data/icons/mirubena.ico DESTINATION .)

# The same beside the programs of the build folder; in a test build Qt Test
# and the offscreen platform too, which the tests use.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles ${bin}/imageformats ${bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mirubena_qt_dlls} ${mirubena_mingw_dlls} ${mirubena_qt_conf} ${bin})
if(BUILD_TESTING)
    list(APPEND copies
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test> ${bin}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${bin}/platforms)
endif()
set(plugins ${mirubena_qt_plugins})
while(plugins)
    list(POP_FRONT plugins folder file)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${bin}/${folder})
endwhile()
if(mirubena_qtbase_ja)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mirubena_qtbase_ja} ${bin}/translations)
endif()
add_custom_target(windows_runtime ALL ${copies} VERBATIM)
