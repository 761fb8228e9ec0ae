#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Files that come with the program and that every program folder needs: the
// sample label templates, the default sounds the settings point at and the
// help pages. A program folder away from the installation (KUPONTAKIP_DIR, the
// per-user folder) gets them from the folder the program was installed with.
class DagitimDosyalari {
public:
    struct Dosya {
        QString kaynak; // relative to a source folder
        QString hedef;  // relative to the program folder
    };

    static QList<Dosya> liste();
    // Where an installation keeps them: beside the executable (build tree, a
    // plain copy) or in the shared data folder of a package.
    static QStringList kaynakKlasorleri(const QString& uygulamaKlasoru);
    // Copies each file missing in the program folder from the first source that
    // has it, and every help page of a source's Help/; a file already there is
    // never replaced. Returns the files written.
    static QStringList kur(const QString& programKlasoru, const QStringList& kaynaklar);
};
