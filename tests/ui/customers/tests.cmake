kt_add_test(NAME test_musform UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_musform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_cari_ekrani.cpp)
