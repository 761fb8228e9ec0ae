kt_add_test(NAME test_yordamlar SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_metin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_karistirici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ipucutablosu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_dosya.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_surec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_hatalog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sifreozeti.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_izgara.cpp)
kt_add_test(NAME test_pencereler UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_paylasilan_pencereler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ui_yordamlari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_yardim.cpp)
# The help pages come from the built program's folder.
if(TARGET KuponTakip)
    add_dependencies(test_pencereler KuponTakip)
endif()
