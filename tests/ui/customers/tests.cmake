kt_add_test(NAME test_musteriekrani UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_musteriekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_cari_ekrani.cpp)
