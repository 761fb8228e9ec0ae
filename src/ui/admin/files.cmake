list(APPEND KT_UI_SOURCES
    ui/admin/genelayarekrani.h ui/admin/genelayarekrani.cpp
    ui/admin/sifredegisimpenceresi.h ui/admin/sifredegisimpenceresi.cpp
    ui/admin/sunucuyakopyapenceresi.h ui/admin/sunucuyakopyapenceresi.cpp
    ui/admin/anasifrepenceresi.h ui/admin/anasifrepenceresi.cpp
    ui/admin/yetkidegisimpenceresi.h ui/admin/yetkidegisimpenceresi.cpp
    ui/admin/genelsayfa.h ui/admin/genelsayfa.cpp
    ui/admin/haberlesmesayfasi.h ui/admin/haberlesmesayfasi.cpp
    ui/admin/ikisecenek.h ui/admin/ikisecenek.cpp
    ui/admin/kullanicisayfasi.h ui/admin/kullanicisayfasi.cpp
    ui/admin/mailsayfasi.h ui/admin/mailsayfasi.cpp
    ui/admin/portsecici.h ui/admin/portsecici.cpp
    ui/admin/sayacsayfasi.h ui/admin/sayacsayfasi.cpp
    ui/admin/sessecimpenceresi.h ui/admin/sessecimpenceresi.cpp
    ui/admin/seskaydedici.h ui/admin/seskaydedici.cpp
    ui/admin/verisayfasi.h ui/admin/verisayfasi.cpp
    ui/admin/yedekgeriyuklemeekrani.h ui/admin/yedekgeriyuklemeekrani.cpp
)
