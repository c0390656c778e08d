/*
 * Lets one installed translator answer in a different language on each thread. load() picks the
 * catalogue of a Translator, an InForce object points its thread at that Translator, and the
 * Dispatcher follows the pointer at each lookup.
 */
#include "translator.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

thread_local const Translator *inForce = nullptr;

struct Catalogue : QTranslator
{
    explicit Catalogue(const QString &language) { load("web_" + language, ":/translations"); }
};

} // namespace

/// The only translator that is installed into the application. It passes each lookup to the one in force.
class Translator::Dispatcher : public QTranslator
{
public:
    Dispatcher() { QCoreApplication::installTranslator(this); }

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QTranslator *catalogue = inForce ? inForce->catalogue : nullptr;
        // A null text makes Qt fall back to the source text, as for Slovak or with nothing in
        // force.
        return catalogue ? catalogue->translate(context, source, disambiguation, n) : QString();
    }
};

Translator::Translator()
{
    static Dispatcher dispatcher;
}

QString Translator::knownCode(const QString &code)
{
    const QString upper = code.toUpper();
    return upper == "SK" || upper == "EN" || upper == "DE" ? upper : QString();
}

bool Translator::load(const QString &code)
{
    // Both are read once, on the first call, and shared by all translators.
    static const Catalogue english("en");
    static const Catalogue german("de");

    const QString known = knownCode(code);
    if (known.isEmpty())
        return false;
    catalogue = known == "EN" ? &english : known == "DE" ? &german : nullptr;
    return true;
}

Translator::InForce::InForce(const Translator &translator)
    : previous(std::exchange(inForce, &translator))
{}

Translator::InForce::~InForce()
{
    // Scopes may nest, but must end in reverse order, on the thread that opened them.
    inForce = previous;
}
