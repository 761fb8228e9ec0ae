kt_add_test(NAME test_sevkiyat_ekrani UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sevkiyat_ekrani.cpp ${CMAKE_CURRENT_LIST_DIR}/test_desengruppenceresi.cpp ${CMAKE_CURRENT_LIST_DIR}/../../core/devices/ptycifti.cpp)
kt_add_test(NAME test_ceki_cups UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ceki_cups.cpp)
