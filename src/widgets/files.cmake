list(APPEND KT_UI_SOURCES
    widgets/bildirimgosterici.h widgets/bildirimgosterici.cpp
    widgets/bildirimpenceresi.h widgets/bildirimpenceresi.cpp
    widgets/dosyasecici.h widgets/dosyasecici.cpp
    widgets/dugmeler.h widgets/dugmeler.cpp
    widgets/entersekmesi.h widgets/entersekmesi.cpp
    widgets/etiketresmi.h widgets/etiketresmi.cpp
    widgets/form_dikkat.h widgets/form_dikkat.cpp
    widgets/izgarabasligi.h widgets/izgarabasligi.cpp
    widgets/saltokunurtablo.h widgets/saltokunurtablo.cpp
    widgets/satiradi.h widgets/satiradi.cpp
    widgets/sescal.h widgets/sescal.cpp
    widgets/soru.h widgets/soru.cpp
    widgets/veriizgarasi.h widgets/veriizgarasi.cpp
    widgets/vos_dialog.h widgets/vos_dialog.cpp
    widgets/yardim.h widgets/yardim.cpp
    widgets/yardimpenceresi.h widgets/yardimpenceresi.cpp
)
