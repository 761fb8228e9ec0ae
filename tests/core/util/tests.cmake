kt_add_test(NAME test_yordamlar SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_metin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ipucutablosu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_dosya.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_surec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_hatalog.cpp)
