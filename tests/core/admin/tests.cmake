kt_add_test(NAME test_kullanicilar SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_kullanicideposu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ayarkaydi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_kopyabaglantilari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sunucuyakopya.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_seskayit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sifreozeti.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_yedekgeriyukleme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../devices/ptycifti.cpp)
