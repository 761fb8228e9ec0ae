list(APPEND KT_CORE_SOURCES
    stock/stokdeposu.h stock/stokdeposu.cpp
    stock/stoksatiri.h stock/stoksatiri.cpp
    stock/topalani.h
    stock/topsutunlari.h stock/topsutunlari.cpp
    stock/stoksorgusu.h stock/stoksorgusu.cpp
    stock/stoktablomodeli.h
    stock/toptablomodeli.h
    stock/aktarimsatiri.h
    stock/aktarimtablomodeli.h stock/aktarimtablomodeli.cpp
    stock/stokaktarimdeposu.h stock/stokaktarimdeposu.cpp
    stock/stokaktarimdosyasi.h stock/stokaktarimdosyasi.cpp
    stock/stokcikisi.h stock/stokcikisi.cpp
    stock/stokcikismodeli.h stock/stokcikismodeli.cpp
    stock/stokgirisi.h stock/stokgirisi.cpp
)
list(APPEND KT_UI_SOURCES
    stock/formstok.h stock/formstok.cpp
    stock/aktarimdene.h stock/aktarimdene.cpp
    stock/form_stokal.h stock/form_stokal.cpp
    stock/form_stokout.h stock/form_stokout.cpp
)
