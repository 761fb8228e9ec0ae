kt_add_test(NAME test_musteri SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_musteri.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_cari.cpp)
