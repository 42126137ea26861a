include(GNUInstallDirs)

# The program finds its content beside itself, so all of it lives in one folder and `bin` gets a link.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/laurels)
install(TARGETS laurels DESTINATION ${home})
install(DIRECTORY content ${PROJECT_BINARY_DIR}/generated DESTINATION ${home})

file(RELATIVE_PATH program /${CMAKE_INSTALL_BINDIR} /${home}/laurels)
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ${program} \"\${bin}/laurels\" SYMBOLIC)")

install(FILES cmake/laurels.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/icons/wreath.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME laurels.svg)

# The fonts themselves come from the system's packages.
foreach(package fonts-lato fonts-vollkorn fonts-dejavu-core)
    install(FILES /usr/share/doc/${package}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/laurels RENAME ${package}-licence OPTIONAL)
endforeach()
