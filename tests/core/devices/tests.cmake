kt_add_test(NAME test_aygitlar COST 15 SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_etiket_doldurma.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_etiket_sablonu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_etiket_cikti_ayari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_metre_cozucu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_metre_portu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_etiket_yazici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_etiket_onizleme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ptycifti.cpp)
# zbar reads the preview's barcodes back, a decoder independent of ours.
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
target_link_libraries(test_aygitlar PRIVATE PkgConfig::ZBAR)
# libcups keeps the first home folder and server it saw for the whole process,
# so the test that points it at a private server runs in a process of its own.
kt_add_test(NAME test_yazici_cups SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_yazici_cups.cpp)
