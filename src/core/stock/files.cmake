list(APPEND KT_CORE_SOURCES
    core/stock/aktarimsatiri.h
    core/stock/aktarimtablomodeli.h core/stock/aktarimtablomodeli.cpp
    core/stock/stokaktarimdeposu.h core/stock/stokaktarimdeposu.cpp
    core/stock/stokaktarimdosyasi.h core/stock/stokaktarimdosyasi.cpp
    core/stock/stokcikisi.h core/stock/stokcikisi.cpp
    core/stock/stokcikismodeli.h core/stock/stokcikismodeli.cpp
    core/stock/stokdeposu.h core/stock/stokdeposu.cpp
    core/stock/stokgirisi.h core/stock/stokgirisi.cpp
    core/stock/stoksatiri.h core/stock/stoksatiri.cpp
    core/stock/stoksorgusu.h core/stock/stoksorgusu.cpp
    core/stock/stoktablomodeli.h
    core/stock/topalani.h
    core/stock/topiadesi.h core/stock/topiadesi.cpp
    core/stock/topsutunlari.h core/stock/topsutunlari.cpp
    core/stock/toptablomodeli.h
)
