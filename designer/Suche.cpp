// Forward search for a text in the question lines and answers.
#include "designer/Designer.h"

#include <algorithm>

namespace quivora {

QString Designer::GrossSchreiben(const QString& text)
{
    QString gross = text;
    for (QChar& c : gross) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(u - (u'a' - u'A'));
        else if (u == u'ä')
            c = QChar(u'Ä');
        else if (u == u'ö')
            c = QChar(u'Ö');
        else if (u == u'ü')
            c = QChar(u'Ü');
    }
    return gross;
}

void Designer::Button_SuchenClick()
{
    if (!form_.SuchBegriffE.Visible) {
        form_.SuchBegriffE.Caption = QStringLiteral("Bitte_den_Suchbegriff_eingeben");
        form_.SuchBegriffE.Show();
        form_.SuchBegriffE.FokusAnfordern = true;
        Zustand.SucheAbAnfang = true;
        return;
    }

    // What was typed into the question on screen is taken over before another is shown.
    EditorUebernehmen(Zustand.FragenNummer);
    // Soft hyphens (invisible unless a word breaks there) do not count in either text.
    const auto vergleichbar = [](QString text) { return GrossSchreiben(text.remove(QChar(0x00AD))); };
    const QString begriff = vergleichbar(form_.SuchBegriffE.Caption);
    const int n = std::min(bestand_.Fragenzahl, kFragenKapazitaet);
    int k = Zustand.SucheAbAnfang ? 0 : Zustand.FragenNummer;
    bool gefunden = false;
    while (k < n && !gefunden) {
        ++k;
        bestand_.AktuelleFrage = bestand_.Slot(k);
        const Frage& f = bestand_.AktuelleFrage;
        // An empty search text occurs nowhere. The answers are searched without their
        // hidden flag: "1" would otherwise find every question.
        const QString texte[] = {f.FZ1, f.FZ2, f.FZ3, f.Antwort[1].mid(1), f.Antwort[2].mid(1), f.Antwort[3].mid(1),
                                 f.Antwort[4].mid(1)};
        for (const QString& text : texte)
            if (!begriff.isEmpty() && vergleichbar(text).contains(begriff))
                gefunden = true;
    }
    if (!gefunden) {
        form_.SuchBegriffE.Hide();
        return;
    }
    Zustand.FragenNummer = k;
    Zustand.SucheAbAnfang = false;
    form_.FragenPointer.Caption = QString::number(k);
    form_.FragenPointer10.Caption = QString::number(k);
    EditorFuellen(k);
}

}  // namespace quivora
