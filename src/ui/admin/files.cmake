list(APPEND KT_UI_SOURCES
    ui/admin/formadmin.h ui/admin/formadmin.cpp
    ui/admin/formsdegis.h ui/admin/formsdegis.cpp
    ui/admin/formsifre.h ui/admin/formsifre.cpp
    ui/admin/formydegis.h ui/admin/formydegis.cpp
    ui/admin/genelsayfa.h ui/admin/genelsayfa.cpp
    ui/admin/haberlesmesayfasi.h ui/admin/haberlesmesayfasi.cpp
    ui/admin/ikisecenek.h ui/admin/ikisecenek.cpp
    ui/admin/kullanicisayfasi.h ui/admin/kullanicisayfasi.cpp
    ui/admin/mailsayfasi.h ui/admin/mailsayfasi.cpp
    ui/admin/portsecici.h ui/admin/portsecici.cpp
    ui/admin/sayacsayfasi.h ui/admin/sayacsayfasi.cpp
    ui/admin/sesform.h ui/admin/sesform.cpp
    ui/admin/seskaydedici.h ui/admin/seskaydedici.cpp
    ui/admin/verisayfasi.h ui/admin/verisayfasi.cpp
    ui/admin/yedekgeriyuklemeekrani.h ui/admin/yedekgeriyuklemeekrani.cpp
)
