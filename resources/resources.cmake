# Embedded resources of kt_ui (sounds, help pages).
qt_add_resources(kt_ui kt_sounds
    PREFIX /sounds
    BASE ${CMAKE_CURRENT_LIST_DIR}/sounds
    FILES
        ${CMAKE_CURRENT_LIST_DIR}/sounds/CLK.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/OK.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/ERROR.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/FINAL.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/SOUND.wav)
qt_add_resources(kt_ui kt_help
    PREFIX /help
    BASE ${CMAKE_CURRENT_LIST_DIR}/help
    FILES ${CMAKE_CURRENT_LIST_DIR}/help/index.html)
