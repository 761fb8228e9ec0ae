list(APPEND KT_UI_SOURCES
    ui/widgets/bildirimgosterici.h ui/widgets/bildirimgosterici.cpp
    ui/widgets/bildirimpenceresi.h ui/widgets/bildirimpenceresi.cpp
    ui/widgets/dosyasecici.h ui/widgets/dosyasecici.cpp
    ui/widgets/dugmeler.h ui/widgets/dugmeler.cpp
    ui/widgets/entersekmesi.h ui/widgets/entersekmesi.cpp
    ui/widgets/etiketresmi.h ui/widgets/etiketresmi.cpp
    ui/widgets/izgarabasligi.h ui/widgets/izgarabasligi.cpp
    ui/widgets/qtcevirisi.h ui/widgets/qtcevirisi.cpp
    ui/widgets/saltokunurtablo.h ui/widgets/saltokunurtablo.cpp
    ui/widgets/satiradi.h ui/widgets/satiradi.cpp
    ui/widgets/sescal.h ui/widgets/sescal.cpp
    ui/widgets/soru.h ui/widgets/soru.cpp
    ui/widgets/veriizgarasi.h ui/widgets/veriizgarasi.cpp
    ui/widgets/zamanlibildirim.h ui/widgets/zamanlibildirim.cpp
    ui/widgets/yardim.h ui/widgets/yardim.cpp
    ui/widgets/yardimpenceresi.h ui/widgets/yardimpenceresi.cpp
)
