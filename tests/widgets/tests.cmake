kt_add_test(NAME test_paylasilan_pencereler
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_paylasilan_pencereler.cpp UI)
kt_add_test(NAME test_ui_yordamlari
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ui_yordamlari.cpp UI)
kt_add_test(NAME test_yardim
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_yardim.cpp UI)
kt_add_test(NAME test_yazici_cups
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_yazici_cups.cpp UI)
