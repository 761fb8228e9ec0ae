kt_add_test(NAME test_etiket_doldurma
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_etiket_doldurma.cpp)
kt_add_test(NAME test_etiket_sablonu
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_etiket_sablonu.cpp)
# The sample templates are read where they are kept in the source tree.
target_compile_definitions(test_etiket_sablonu PRIVATE
    KT_ORNEK_ETIKET_KLASORU="${CMAKE_SOURCE_DIR}/resources/labels")
kt_add_test(NAME test_etiket_cikti_ayari
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_etiket_cikti_ayari.cpp)
kt_add_test(NAME test_formea
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_formea.cpp UI)
