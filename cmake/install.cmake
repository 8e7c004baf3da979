# Installation: the program, its menu entry and icon, the sample question
# bank and a sample settings file. The menu entry starts the program in the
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

# The program reads its settings from the XDG configuration folders
# (~/.config/tolmik, /etc/xdg/tolmik), outside any prefix, and the defaults
# are built in. So the
# settings file goes beside the sample bank, for the administrator to copy
# into place (see the README), and an install writes nothing outside its prefix.
install(FILES desktop/tolmik.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/tolmik)
