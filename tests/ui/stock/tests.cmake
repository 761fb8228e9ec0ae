kt_add_test(NAME test_stok_ekranlari UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_listesi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim_ekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../core/stock/stokaktarimortami.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../core/devices/ptycifti.cpp)
