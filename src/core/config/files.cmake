list(APPEND KT_CORE_SOURCES
    core/config/ayaralanlari.h
    core/config/ayarlar.h core/config/ayarlar.cpp
    core/config/ayaryazici.h core/config/ayaryazici.cpp
    core/config/destekadresi.h core/config/destekadresi.cpp
    core/config/inidosya.h core/config/inidosya.cpp
    core/config/karistirici.h core/config/karistirici.cpp
    core/config/klasorduzeni.h core/config/klasorduzeni.cpp
    core/config/uygulamabaglami.h core/config/uygulamabaglami.cpp
)
