kt_add_test(NAME test_sevkiyat SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_ceki_listesi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_kuponkurali.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sevkdeposu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sevklistesi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_topekleyici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sevkkaydi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sevk_sunucu_arizasi.cpp)
add_executable(sevk_kayitci ${CMAKE_CURRENT_LIST_DIR}/sevk_kayitci.cpp
    ${CMAKE_SOURCE_DIR}/tests/yavasdisk.cpp)
set_target_properties(sevk_kayitci PROPERTIES AUTOMOC OFF)
target_link_libraries(sevk_kayitci PRIVATE kt_core SQLite::SQLite3)
target_include_directories(sevk_kayitci PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(test_sevkiyat sevk_kayitci)
# Printing through a private CUPS server: libcups keeps its first server for
# the whole process.
