kt_add_test(NAME test_metre_cozucu
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_metre_cozucu.cpp)
kt_add_test(NAME test_metre_portu
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_metre_portu.cpp ${CMAKE_CURRENT_LIST_DIR}/ptycifti.cpp)
kt_add_test(NAME test_etiket_yazici
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_etiket_yazici.cpp ${CMAKE_CURRENT_LIST_DIR}/ptycifti.cpp)
