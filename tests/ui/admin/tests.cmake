kt_add_test(NAME test_kullanici_sayfasi UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_kullanici_sayfasi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sesform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_formadmin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_yedekgeriyuklemeekrani.cpp)
