// The answers the program gives on the command line without a window.
#include "game/Aufruf.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

// Checks which command lines are answered with a text and which get none. AntwortOhneFenster takes
// the argument list and returns the help, the version or no value; the table pairs each list with
// the expected kind. Case matters, a help request counts after another switch too, and "-h" at the
// end of a path does not.
TEST(Aufruf, HilfeUndVersionOhneFensterAlleSchalterBleiben)
{
    enum class Antwort { Keine, Hilfe, Version };
    const struct {
        QStringList argumente;
        Antwort erwartet;
    } faelle[] = {
        {{"--help"}, Antwort::Hilfe},
        {{"-h"}, Antwort::Hilfe},
        {{"--hilfe"}, Antwort::Hilfe},
        {{"/?"}, Antwort::Hilfe},
        {{"/F", "--help"}, Antwort::Hilfe},
        {{"--version"}, Antwort::Version},
        {{"-v"}, Antwort::Version},
        {{"-V"}, Antwort::Keine},  // full screen
        {{"/v"}, Antwort::Keine},  // full screen
        {{"/H"}, Antwort::Keine},
        {{"-help"}, Antwort::Keine},
        {{"/D/home/lehrer/-h"}, Antwort::Keine},
        {{}, Antwort::Keine},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const std::optional<QString> text = AntwortOhneFenster(f.argumente);
        switch (f.erwartet) {
        case Antwort::Keine: EXPECT_FALSE(text); break;
        case Antwort::Hilfe:
            // ASSERT rather than EXPECT, because the lines below dereference the text; a missing
            // one ends the whole test here.
            ASSERT_TRUE(text);
            EXPECT_TRUE(text->startsWith(u"Aufruf: quivora")) << text->toStdString();
            for (const char* schalter : {"/Bn", "/DPfad", "/F", "/J", "/Kms", "/N", "/R", "/V"})
                EXPECT_TRUE(text->contains(QLatin1String(schalter))) << schalter;
            break;
        case Antwort::Version:
            ASSERT_TRUE(text);
            // Only the beginning is compared, so a new version number does not break the test.
            EXPECT_TRUE(text->startsWith(u"Quivora – Version ")) << text->toStdString();
            break;
        }
    }
}

}  // namespace
}  // namespace quivora
