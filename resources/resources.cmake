# Embedded resources of kt_ui (the program's own sounds). The help pages are
# files beside the program (src/CMakeLists.txt), copied into each program folder.
qt_add_resources(kt_ui kt_sounds
    PREFIX /sounds
    BASE ${CMAKE_CURRENT_LIST_DIR}/sounds
    FILES
        ${CMAKE_CURRENT_LIST_DIR}/sounds/CLK.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/OK.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/ERROR.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/FINAL.wav
        ${CMAKE_CURRENT_LIST_DIR}/sounds/SOUND.wav)
