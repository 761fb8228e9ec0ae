list(APPEND KT_CORE_SOURCES
    util/bildirim.h util/bildirim.cpp
    util/dosya.h util/dosya.cpp
    util/hatabildirimi.h util/hatabildirimi.cpp
    util/hatalog.h util/hatalog.cpp
    util/ipucutablosu.h util/ipucutablosu.cpp
    util/izgarafiltresi.h util/izgarafiltresi.cpp
    util/izgaragruplari.h util/izgaragruplari.cpp
    util/izgaraozeti.h util/izgaraozeti.cpp
    util/kayittablomodeli.h
    util/karistirici.h util/karistirici.cpp
    util/kucuksonlu.h
    util/metin.h util/metin.cpp
    util/sifreozeti.h util/sifreozeti.cpp
    util/sayibicimi.h util/sayibicimi.cpp
    util/surec.h util/surec.cpp
    util/paketalani.h
    util/pdfyazi.h util/pdfyazi.cpp
    util/veripaketi.h util/veripaketi.cpp
    util/veripaketihatasi.h
    util/veripaketiokuyucu.h util/veripaketiokuyucu.cpp
    util/yardimkonulari.h
)
list(APPEND KT_UI_SOURCES
    util/bildirimgosterici.h util/bildirimgosterici.cpp
    util/bildirimpenceresi.h util/bildirimpenceresi.cpp
    util/dosyasecici.h util/dosyasecici.cpp
    util/dugmeler.h util/dugmeler.cpp
    util/entersekmesi.h util/entersekmesi.cpp
    util/form_dikkat.h util/form_dikkat.cpp
    util/izgarabasligi.h util/izgarabasligi.cpp
    util/veriizgarasi.h util/veriizgarasi.cpp
    util/mesajgoster.h util/mesajgoster.cpp
    util/mylabel3d.h util/mylabel3d.cpp
    util/pencerekaydir.h util/pencerekaydir.cpp
    util/satiradi.h util/satiradi.cpp
    util/soru.h util/soru.cpp
    util/sescal.h util/sescal.cpp
    util/vos_dialog.h util/vos_dialog.cpp
    util/voskarpanel.h util/voskarpanel.cpp
    util/yardim.h util/yardim.cpp
    util/yardimpenceresi.h util/yardimpenceresi.cpp
)
