list(APPEND KT_CORE_SOURCES
    util/bekle.h util/bekle.cpp
    util/bildirim.h util/bildirim.cpp
    util/dosya.h util/dosya.cpp
    util/hatabildirimi.h util/hatabildirimi.cpp
    util/hatalog.h util/hatalog.cpp
    util/ipucutablosu.h util/ipucutablosu.cpp
    util/kucuksonlu.h
    util/metin.h util/metin.cpp
    util/programklasoru.h util/programklasoru.cpp
    util/sayibicimi.h util/sayibicimi.cpp
    util/surec.h util/surec.cpp
    util/tarihbicimi.h
    util/yardimkonulari.h
)
