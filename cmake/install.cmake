# The game looks for its package at ../share/plinkora, so these folders are not configurable.
install(TARGETS plinkora local-backend DESTINATION bin)
install(TARGETS plinkora_video LIBRARY DESTINATION lib/plinkora)
install(DIRECTORY ${PACKAGE_DIR} DESTINATION share)
install(FILES cmake/plinkora.desktop DESTINATION share/applications)
install(FILES assets/sprites/ui/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME plinkora.svg)
install(SCRIPT cmake/name_installed_paths.cmake)
