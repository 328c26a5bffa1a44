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
# and the posix threads.
set(mirubena_mingw_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        find_file(found_${dll} ${dll} PATHS /usr/x86_64-w64-mingw32/lib /usr/lib/gcc/x86_64-w64-mingw32/12-posix
                  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
        set(found "${found_${dll}}")
    endif()
    if(NOT EXISTS "${found}")
        message(FATAL_ERROR "The MinGW runtime ${dll} was not found (g++-mingw-w64-x86-64-posix)")
    endif()
    list(APPEND mirubena_mingw_dlls "${found}")
endforeach()

# Qt's own buttons in Japanese (はい, いいえ, キャンセル), from the host's Qt:
# the file is the same on every system.
find_file(mirubena_qtbase_ja qtbase_ja.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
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
    message(WARNING "qtbase_ja.qm not found (qt6-translations-l10n): Qt's own buttons will be in English")
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../data/icons/mirubena.ico DESTINATION .)

# The same beside the programs of the build folder; Qt Test and the
# offscreen platform too, which the tests use.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles ${bin}/imageformats ${bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mirubena_qt_dlls} ${mirubena_mingw_dlls} ${mirubena_qt_conf} ${bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test> ${bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${bin}/platforms)
set(plugins ${mirubena_qt_plugins})
while(plugins)
    list(POP_FRONT plugins folder file)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${bin}/${folder})
endwhile()
if(mirubena_qtbase_ja)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${mirubena_qtbase_ja} ${bin}/translations)
endif()
add_custom_target(windows_runtime ALL ${copies} VERBATIM)
