list(APPEND KT_CORE_SOURCES
    config/ayaralanlari.h
    config/ayarlar.h config/ayarlar.cpp
    config/ayaryazici.h config/ayaryazici.cpp
    config/destekadresi.h config/destekadresi.cpp
    config/inidosya.h config/inidosya.cpp
    config/karistirici.h config/karistirici.cpp
    config/klasorduzeni.h config/klasorduzeni.cpp
    config/uygulamabaglami.h config/uygulamabaglami.cpp
)
