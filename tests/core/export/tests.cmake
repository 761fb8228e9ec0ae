kt_add_test(NAME test_disaaktarim COST 30 SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ornektablo.h ${CMAKE_CURRENT_LIST_DIR}/ornektablo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_bilesikdosyayazici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_htmlyazici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_xlsyazici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_xlsxyazici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_veripaketi.cpp)
