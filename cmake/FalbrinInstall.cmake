# Install rules: `cmake --install` lays out a standard tree under the prefix.
#   bin/                        falbrin, falbrin-cli, falbrin-service
#   share/falbrin/              the resource libraries (the delivered folder's parent)
#   share/falbrin/Falbrin/      the delivered folder: fresh club and statistics files, Fonts/, Help/
#   share/applications/, share/icons/hicolor/, share/metainfo/   desktop entry, icons, AppStream
#   share/man/, share/doc/falbrin/                                man pages, licences
#   share/falbrin-service/      the service's shipped music/ and pictures/
# The installed program finds the delivered folder from its own folder and keeps the player's
# files in the per-user data folder (common/program_folder.h). Components: "game" and "service".
include(GNUInstallDirs)

set(FALBRIN_APP_ID "org.falbrin.Falbrin" CACHE STRING "The desktop application's id")
set(FALBRIN_WEB_URL "https://falbrin.example" CACHE STRING
    "The project's web address; the AppStream screenshots are taken from <url>/screenshots/, a copy of docs/screenshots/")

set(falbrin_share "${CMAKE_INSTALL_DATADIR}/falbrin")
set(falbrin_delivered "${falbrin_share}/Falbrin")

# The program looks for its delivered folder at this path relative to its own folder.
file(RELATIVE_PATH falbrin_delivered_relative "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/falbrin/Falbrin")
set_property(SOURCE "${CMAKE_SOURCE_DIR}/common/program_folder.cpp" APPEND PROPERTY
             COMPILE_DEFINITIONS "FALBRIN_INSTALLED_DATA_FOLDER=\"${falbrin_delivered_relative}\"")

install(TARGETS falbrin-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT game)
install(FILES "${CMAKE_SOURCE_DIR}/dist/man/falbrin-cli.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT game)
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/docs/artwork.md"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/falbrin" COMPONENT game)

if(FALBRIN_UI)
    install(TARGETS falbrin RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT game)

    # The fresh copies the build makes, never the build tree's played-with program folder.
    install(FILES "${CMAKE_BINARY_DIR}/tools/fresh/Falbrin.clb"
                  "${CMAKE_BINARY_DIR}/tools/fresh/Falbrin.net"
                  "${CMAKE_BINARY_DIR}/tools/fresh/Falbrin.sta"
            DESTINATION "${falbrin_delivered}" COMPONENT game)
    install(DIRECTORY "${FALBRIN_PROGRAM_DIR}/Fonts" "${FALBRIN_PROGRAM_DIR}/Help"
            DESTINATION "${falbrin_delivered}" COMPONENT game)

    get_property(containers GLOBAL PROPERTY FALBRIN_RESOURCE_CONTAINERS)
    list(REMOVE_DUPLICATES containers)
    list(REMOVE_ITEM containers builtin)
    list(TRANSFORM containers PREPEND "${FALBRIN_LIBRARY_DIR}/")
    install(FILES ${containers} "${FALBRIN_LIBRARY_DIR}/ZibRadio.rad" DESTINATION "${falbrin_share}"
            COMPONENT game)

    # The icon at every usual size and as SVG, drawn by resources/generators/app_icon.cpp.
    set(icon_dir "${CMAKE_BINARY_DIR}/icons")
    set(icon_stamp "${CMAKE_BINARY_DIR}/icons.stamp")
    add_custom_command(OUTPUT "${icon_stamp}"
                       COMMAND ${CMAKE_COMMAND} -E rm -rf "${icon_dir}"
                       COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                               $<TARGET_FILE:falbrin-gen-app-icon> "${icon_dir}"
                       COMMAND ${CMAKE_COMMAND} -E touch "${icon_stamp}"
                       DEPENDS falbrin-gen-app-icon
                       COMMENT "Drawing the desktop icon" VERBATIM)
    add_custom_target(falbrin_icons ALL DEPENDS "${icon_stamp}")
    install(DIRECTORY "${icon_dir}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor"
            COMPONENT game)

    install(FILES "${CMAKE_SOURCE_DIR}/dist/falbrin.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
            RENAME "${FALBRIN_APP_ID}.desktop" COMPONENT game)
    configure_file("${CMAKE_SOURCE_DIR}/dist/falbrin.metainfo.xml.in"
                   "${CMAKE_BINARY_DIR}/${FALBRIN_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${CMAKE_BINARY_DIR}/${FALBRIN_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT game)
    install(FILES "${CMAKE_SOURCE_DIR}/dist/man/falbrin.6"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT game)
endif()

if(FALBRIN_SERVICE)
    install(TARGETS falbrin-service RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
            COMPONENT service)
    install(FILES "${CMAKE_SOURCE_DIR}/dist/man/falbrin-service.8"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/man8" COMPONENT service)
    # The tracks and advertising pictures a new data folder starts with.
    foreach(shipped music pictures)
        install(DIRECTORY "${CMAKE_BINARY_DIR}/service/${shipped}"
                DESTINATION "${FALBRIN_SERVICE_SHIPPED_FOLDER}" COMPONENT service
                OPTIONAL FILES_MATCHING PATTERN "*.mp3" PATTERN "*.jpg")
    endforeach()
endif()

if(FALBRIN_SERVICE)
    configure_file("${CMAKE_SOURCE_DIR}/dist/falbrin-service.service.in"
                   "${CMAKE_BINARY_DIR}/falbrin-service.service" @ONLY)
    install(FILES "${CMAKE_BINARY_DIR}/falbrin-service.service"
            DESTINATION "lib/systemd/system" COMPONENT service)
endif()

# Debian packages (`cpack -G DEB` in the build folder): falbrin (the game, falbrin-cli and their
# data) and falbrin-service (the companion service and its systemd unit).
set(CPACK_PACKAGE_NAME falbrin)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Falbrin developers <falbrin@falbrin.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FALBRIN_WEB_URL}")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME falbrin)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION "trick-taking and melding card game for two
Falbrin is a card game for two with a 64-card double pack: against the computer, over the local
network or at online tables, with a club of players, statistics and a history of games, in ten
languages.")
# Loaded at run time rather than linked: Qt's platform plugins, the sound back end and the
# soundfont of the background music.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME falbrin-service)
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVICE_DESCRIPTION "companion web service and game server of Falbrin
Accounts, game records and the rating top ten, the boards and the tournament's tables with their
game server, run as the systemd service falbrin-service.")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA "${CMAKE_SOURCE_DIR}/dist/debian/postinst"
    "${CMAKE_SOURCE_DIR}/dist/debian/prerm" "${CMAKE_SOURCE_DIR}/dist/debian/postrm")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
