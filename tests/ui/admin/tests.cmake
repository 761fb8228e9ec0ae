kt_add_test(NAME test_kullanici_sayfasi UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_kullanici_sayfasi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sessecimpenceresi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_genelayarekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_yedekgeriyuklemeekrani.cpp)
