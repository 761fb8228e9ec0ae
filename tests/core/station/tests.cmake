kt_add_test(NAME test_istasyon COST 20 SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_istasyon_kurallari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_etiket_tasmasi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_istasyon_kayit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_topnumara_plani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_makina_istasyonu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../devices/ptycifti.cpp)
add_executable(istasyon_kayitci ${CMAKE_CURRENT_LIST_DIR}/istasyon_kayitci.cpp
    ${CMAKE_SOURCE_DIR}/tests/yavasdisk.cpp)
set_target_properties(istasyon_kayitci PROPERTIES AUTOMOC OFF)
target_link_libraries(istasyon_kayitci PRIVATE kt_core SQLite::SQLite3)
target_include_directories(istasyon_kayitci PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(test_istasyon istasyon_kayitci)
