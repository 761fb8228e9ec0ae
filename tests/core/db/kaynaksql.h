#pragma once

#include <QList>
#include <QString>

// The SQL text of a C++ source file: string literals that start with an SQL
// word, together with the literals joined to them by "+" or written beside
// them. What is spliced in between (a constant, a QString::arg value) stands
// as "?". Comments and preprocessor lines are skipped.
class KaynakSql {
public:
    struct Komut {
        int satir = 0; // line of its first literal
        QString sql;   // the dialect forms of one C++ statement, joined
        int birim = 0; // the function (outermost block) it is in; 0 outside
    };

    static QList<Komut> tara(const QString& kaynak);
    // Whether a literal starts the way the program's statements and their
    // pieces (" where Data%1=?", " AND Ad<>?") start.
    static bool sqlBaslangiciMi(const QString& metin);
};
