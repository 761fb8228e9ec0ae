kt_add_test(NAME test_anapencere UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_anapencere.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_anapencere_veritabani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_giris_ekrani.cpp)
