kt_add_test(NAME test_stok_aktarim SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim_fuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_okuma.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stokaktarimortami.cpp)
