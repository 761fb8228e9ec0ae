kt_add_test(NAME test_stok_aktarim SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim_fuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_okuma.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stokaktarimortami.cpp)
kt_add_test(NAME test_stok_ekranlari UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_listesi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim_ekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stokaktarimortami.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../devices/ptycifti.cpp)
