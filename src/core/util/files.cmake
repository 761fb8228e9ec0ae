list(APPEND KT_CORE_SOURCES
    core/util/bekle.h core/util/bekle.cpp
    core/util/bildirim.h core/util/bildirim.cpp
    core/util/dosya.h core/util/dosya.cpp
    core/util/hatabildirimi.h core/util/hatabildirimi.cpp
    core/util/hatalog.h core/util/hatalog.cpp
    core/util/ipucutablosu.h core/util/ipucutablosu.cpp
    core/util/kucuksonlu.h
    core/util/metin.h core/util/metin.cpp
    core/util/programklasoru.h core/util/programklasoru.cpp
    core/util/sayibicimi.h core/util/sayibicimi.cpp
    core/util/surec.h core/util/surec.cpp
    core/util/tarihbicimi.h
    core/util/yardimkonulari.h
)
