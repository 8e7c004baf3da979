# Installation: the program, its menu entry and icon, the sample question
# bank and the default settings. The menu entry starts the program in the
# teacher's folder ~/Толмик through tolmik-start, which finds the program and
# the sample bank relative to itself.

install(TARGETS tolmik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS desktop/tolmik-start DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/tolmik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/tolmik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256)
    install(FILES desktop/tolmik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tolmik.png)
endforeach()
install(FILES samples/wopros2.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/tolmik)

# The system-wide settings go where QSettings looks for them: /etc/xdg for a
# system install, the prefix's own etc/xdg otherwise.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(QUIZ_SETTINGS_DIR /etc/xdg/tolmik)
else()
    set(QUIZ_SETTINGS_DIR ${CMAKE_INSTALL_SYSCONFDIR}/xdg/tolmik)
endif()
install(FILES desktop/tolmik.ini DESTINATION ${QUIZ_SETTINGS_DIR})
