kt_add_test(NAME test_ayardosyasi SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_inidosya.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ayarlar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ayaryazici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_karistirici.cpp)
