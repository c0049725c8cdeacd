# The program finds its assets from its own place, so the installed tree can be moved.
set(name heldra-solitaire)
install(TARGETS heldra DESTINATION bin)
install(DIRECTORY ${HELDRA_ASSETS}/ DESTINATION share/${name})
install(FILES packaging/${name}.desktop DESTINATION share/applications)
install(FILES ${HELDRA_ASSETS}/GUI/Atlas/App/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${name}.png)

install(FILES packaging/NOTICES.md DESTINATION share/doc/${name})
foreach(package fonts-dosis fonts-wqy-microhei timgm6mb-soundfont libimgui-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/${name} RENAME ${package}.txt)
endforeach()
