list(APPEND KT_CORE_SOURCES
    core/grid/izgarafiltresi.h core/grid/izgarafiltresi.cpp
    core/grid/izgaragruplari.h core/grid/izgaragruplari.cpp
    core/grid/izgaraozeti.h core/grid/izgaraozeti.cpp
    core/grid/kayittablomodeli.h
)
