list(APPEND KT_CORE_SOURCES
    grid/kayittablomodeli.h
    grid/izgarafiltresi.h grid/izgarafiltresi.cpp
    grid/izgaragruplari.h grid/izgaragruplari.cpp
    grid/izgaraozeti.h grid/izgaraozeti.cpp
)
