kt_add_test(NAME test_stok_aktarim SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_aktarim_fuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_stok_okuma.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stokaktarimortami.cpp)
add_executable(stok_cikaran ${CMAKE_CURRENT_LIST_DIR}/stok_cikaran.cpp)
set_target_properties(stok_cikaran PROPERTIES AUTOMOC OFF)
target_link_libraries(stok_cikaran PRIVATE kt_core)
target_include_directories(stok_cikaran PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(test_stok_aktarim stok_cikaran)
