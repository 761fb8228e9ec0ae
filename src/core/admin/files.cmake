list(APPEND KT_CORE_SOURCES
    core/admin/ayarkaydi.h core/admin/ayarkaydi.cpp
    core/admin/kopyabaglantilari.h core/admin/kopyabaglantilari.cpp
    core/admin/kullanicideposu.h core/admin/kullanicideposu.cpp
    core/admin/kullanicimodeli.h core/admin/kullanicimodeli.cpp
    core/admin/portkontrolu.h core/admin/portkontrolu.cpp
    core/admin/sifreozeti.h core/admin/sifreozeti.cpp
    core/admin/sunucuyakopya.h core/admin/sunucuyakopya.cpp
    core/admin/sunucuyakopyagorevi.h core/admin/sunucuyakopyagorevi.cpp
    core/admin/wavbasligi.h core/admin/wavbasligi.cpp
    core/admin/yedekgeriyukleme.h core/admin/yedekgeriyukleme.cpp
    core/admin/yedekgunumodeli.h core/admin/yedekgunumodeli.cpp
    core/admin/yonetimdeposu.h core/admin/yonetimdeposu.cpp
    core/admin/yonetimortami.h
)
