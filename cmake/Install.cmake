# The program folder is installed whole, as lib/vendaro, because the programs and Encodra find what
# they ship with beside their own file. Links put them where a shell and a linker look.

set(folder ${CMAKE_INSTALL_LIBDIR}/vendaro)
set(templates ${CMAKE_CURRENT_LIST_DIR}/install)

install(TARGETS Vendaro Muxora Encodra VendaroRes Dunmore DESTINATION ${folder})
install(FILES ${SUITE_PROGRAM_DIR}/Vendaro.html ${SUITE_PROGRAM_DIR}/vendaro.svg DESTINATION ${folder})
install(DIRECTORY ${SUITE_PROGRAM_DIR}/avi ${SUITE_PROGRAM_DIR}/サンプル ${SUITE_PROGRAM_DIR}/ｶｽﾀﾑﾃﾝﾌﾟﾚｰﾄ
        DESTINATION ${folder})

function(suite_install_link name destination)
  file(RELATIVE_PATH target /${destination} /${folder}/${name})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
  file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/links/${name} SYMBOLIC)
  install(FILES ${PROJECT_BINARY_DIR}/links/${name} DESTINATION ${destination})
endfunction()
suite_install_link(Vendaro ${CMAKE_INSTALL_BINDIR})
suite_install_link(Muxora ${CMAKE_INSTALL_BINDIR})
suite_install_link(libEncodra.so ${CMAKE_INSTALL_LIBDIR})

set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES companions/skin/artwork/vendaro.svg DESTINATION ${icons})
install(FILES stream_tool/app/icon.svg DESTINATION ${icons} RENAME muxora.svg)
install(FILES ${templates}/Vendaro.desktop ${templates}/Muxora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The pkg-config file finds the rest from its own place, so the tree can be moved.
file(RELATIVE_PATH prefix_from_pkgconfig /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(${templates}/encodra.pc.in encodra.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/encodra.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES encoder_lib/encodra.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
