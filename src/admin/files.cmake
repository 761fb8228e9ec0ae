list(APPEND KT_CORE_SOURCES
    admin/kullanicideposu.h admin/kullanicideposu.cpp
    admin/kullanicimodeli.h admin/kullanicimodeli.cpp
    admin/ayarkaydi.h admin/ayarkaydi.cpp
    admin/yonetimdeposu.h admin/yonetimdeposu.cpp
    admin/sifreozeti.h admin/sifreozeti.cpp
    admin/yonetimortami.h
    admin/portkontrolu.h admin/portkontrolu.cpp
    admin/kopyabaglantilari.h admin/kopyabaglantilari.cpp
    admin/sunucuyakopya.h admin/sunucuyakopya.cpp
    admin/wavbasligi.h admin/wavbasligi.cpp
)
list(APPEND KT_UI_SOURCES
    admin/formsdegis.h admin/formsdegis.cpp
    admin/formsifre.h admin/formsifre.cpp
    admin/formydegis.h admin/formydegis.cpp
    admin/kullanicisayfasi.h admin/kullanicisayfasi.cpp
    admin/sesform.h admin/sesform.cpp
    admin/portsecici.h admin/portsecici.cpp
    admin/ikisecenek.h admin/ikisecenek.cpp
    admin/haberlesmesayfasi.h admin/haberlesmesayfasi.cpp
    admin/sayacsayfasi.h admin/sayacsayfasi.cpp
    admin/genelsayfa.h admin/genelsayfa.cpp
    admin/verisayfasi.h admin/verisayfasi.cpp
    admin/mailsayfasi.h admin/mailsayfasi.cpp
    admin/formadmin.h admin/formadmin.cpp
    admin/seskaydedici.h admin/seskaydedici.cpp
)
