#pragma once

#include <QString>

class QTranslator;

/// A worker's language. It answers tr() only on the thread on which it is in force, so that workers can serve
/// different languages at the same time.
class Translator
{
public:
    Translator();

    /// "SK", "EN" or "DE" for one of these in any letter case, else an empty text.
    static QString knownCode(const QString &code);

    /// False, and no change, for an unknown code.
    bool load(const QString &code);

    /// Puts a translator in force on the calling thread for as long as it lives.
    class InForce
    {
    public:
        explicit InForce(const Translator &translator);
        ~InForce();
        Q_DISABLE_COPY_MOVE(InForce)

    private:
        const Translator *previous;
    };

private:
    class Dispatcher;

    const QTranslator *catalogue = nullptr; ///< none for Slovak, the language of the source texts
};
